/*
 * Checks that the pedal's picture agrees with its parameters and comes from the right artwork.
 * Some tests compare rendered pixels with images cut or scaled from the resources, and one records
 * the images handed to the renderer to show that turning a knob reuses scaled artwork. Whatever
 * the window should pick up as it opens, such as bypass or the scale, is set before the OpenWindow
 * is made.
 */
#include "OpenWindow.h"

using namespace test;

namespace
{
/** Notes the pictures that a component is painted from. */
class PaintRecorder final : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit PaintRecorder (juce::Component& component)
        : LowLevelGraphicsSoftwareRenderer (plainImage (component.getWidth(), component.getHeight(), clear))
    {
        // Painting into this object sends the component's image drawing, and that of its children,
        // to drawImage() below.
        juce::Graphics g (*this);
        component.paintEntireComponent (g, true);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        // The stored image shares its pixels and keeps them alive. Memory from an earlier painting
        // can't be reused for a new image, so comparing two recordings by identity is sound.
        images.push_back (image);
        // Once set, this stays set. Any scaling or rotation counts, while moving an image does
        // not.
        hasResampled |= ! transform.isOnlyTranslation();
    }

    std::vector<juce::Image> images;
    bool hasResampled = false;
};
} // namespace

TEST (PedalFace, EachKnobShowsItsParameterWithAFrameOfItsOwnStrip)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    const struct
    {
        juce::Slider& knob;
        const char *parameter, *strip;
        float value;
        int column, row;
    } cases[] = {
        { window.volumeKnob, "volume", "Vol_Kova_png", 0.0f, 0, 0 },
        { window.toneKnob, "tone", "Tone_Kova_png", 1.0f, 15, 0 },
        { window.sustainKnob, "sustain", "Sus_Kova_png", 0.25f, 3, 8 }, // by a range from 0, not from 0.07
    };

    for (const auto& c : cases)
    {
        plugin.set (c.parameter, c.value);
        // Column 3 and row 8 start at pixel (405, 1080) of the strip. For sustain, a range from
        // 0.07 would put 0.25 at about 0.19 of the travel and so pick an earlier frame.
        const auto frame = loadImage (c.strip).getClippedImage ({ 135 * c.column, 135 * c.row, 135, 135 });

        EXPECT_TRUE (looksLike (c.knob.createComponentSnapshot ({ 135, 135 }), frame, 1)) << c.parameter;
    }
}

TEST (PedalFace, SustainStopsAtItsMinimumThoughTheKnobGoesLower)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    window.sustainKnob.setValue (0.0, juce::sendNotificationSync);

    EXPECT_FLOAT_EQ (plugin.get ("sustain"), 0.07f);
}

TEST (PedalFace, TheLedFollowsTheHostFromTheMomentTheWindowOpens)
{
    Pedal plugin;
    plugin.set ("bypass", 1.0f);

    const OpenWindow window (plugin);
    // Nothing is pumped first, so the LED has to be right as soon as the constructor returns.
    EXPECT_FALSE (window.isLedLit());

    plugin.set ("bypass", 0.0f);
    EXPECT_TRUE (window.isLedLit());
}

TEST (PedalFace, TheFaceAndTheLedAreTheArtworkAtTheWindowScale)
{
    Pedal plugin;
    plugin->guiResizeManager->percentage = 150;
    const OpenWindow window (plugin);

    const auto paintArtwork = [] (juce::Graphics& g)
    {
        constexpr auto quality = juce::Graphics::highResamplingQuality;
        g.drawImageAt (loadImage ("Front_Kova_Zazu_png").rescaled (780, 915, quality), 0, 0);
        g.drawImageAt (loadImage ("LED_ON_Kova_png").rescaled (48, 48, quality), 483, 211);
    };

    // Calling paint() directly leaves out the children, so knobs and switch don't disturb the
    // comparison.
    EXPECT_TRUE (looksLike (draw (780, 915, [&] (auto& g) { window.face.paint (g); }), draw (780, 915, paintArtwork)));
}

TEST (PedalFace, TurningAKnobResamplesNoArtwork)
{
    Pedal plugin;
    plugin->guiResizeManager->percentage = 150;
    const OpenWindow window (plugin);
    // Recorded before the knob moves, so that artwork scaled for the first painting is there to be
    // found again in the second.
    const PaintRecorder before (window.pedal);

    window.toneKnob.setValue (0.8, juce::sendNotificationSync);
    const PaintRecorder after (window.pedal);

    EXPECT_FALSE (after.hasResampled);

    // The face and the LED come first. Images are equal only if they are the very same pixels in memory.
    ASSERT_EQ (after.images.size(), 6u);
    EXPECT_TRUE (after.images[0] == before.images[0]);
    EXPECT_TRUE (after.images[1] == before.images[1]);
}
