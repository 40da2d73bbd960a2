/*
 * Drives the controls of the middle panel and the model pictures through a real editor, then reads
 * back parameters, pixels and hit tests. A test makes a Pedal first and an OpenWindow on it
 * second, because the window borrows the processor. Knob moves notify synchronously and can be
 * checked at once, while the meters are polled until their picture changes.
 */
#include "OpenWindow.h"

using namespace test;

TEST (MidToolArea, EachKnobDrivesItsParameterOverItsTravel)
{
    const struct
    {
        const char *knob, *parameter;
        std::array<float, 3> atStartMiddleAndEnd;
        // This is independent of the middle of the travel: MIX stands at 50 halfway but returns to
        // 100.
        double afterDoubleClick;
        const char* textInTheMiddle;
    } cases[] = {
        { "INPUT", "input_level", { -80.0f, 0.0f, 6.0f }, 0.0, "0.00 dB" },
        { "OUTPUT", "output_level", { -80.0f, 0.0f, 6.0f }, 0.0, "0.00 dB" },
        { "MIX", "mix", { 0.0f, 50.0f, 100.0f }, 100.0, "50.00 %" },
        { "DOUBLING", "doubling", { -100.0f, 0.0f, 100.0f }, 0.0, "0.00 ms" },
    };

    Pedal plugin;
    const OpenWindow window (plugin);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.knob);
        auto& knob = find<juce::Slider> (window.midArea, c.knob);

        for (int step = 0; step < 3; ++step)
        {
            // Steps 0, 1 and 2 become proportions 0, 0.5 and 1. INPUT must give 0 dB at 0.5,
            // though the arithmetic middle of -80 and 6 is -37, so its scale has to be skewed. The
            // synchronous notification lets the parameter be read on the next line.
            knob.setValue (knob.proportionOfLengthToValue (step / 2.0), juce::sendNotificationSync);
            EXPECT_NEAR (plugin.get (c.parameter), c.atStartMiddleAndEnd[step], 0.001f);
        }

        EXPECT_NEAR (knob.getDoubleClickReturnValue(), c.afterDoubleClick, 0.001);
        EXPECT_EQ (knob.getTextFromValue (c.atStartMiddleAndEnd[1]), c.textInTheMiddle);
    }
}

TEST (MidToolArea, OpeningTheWindowChangesNoParameter)
{
    // Between the steps of the knobs.
    Pedal plugin;
    plugin.set ("input_level", -3.333f);
    plugin.set ("mix", 33.333f);

    const OpenWindow window (plugin);
    settle();

    EXPECT_NEAR (plugin.get ("input_level"), -3.333f, 0.0001f);
    EXPECT_NEAR (plugin.get ("mix"), 33.333f, 0.0001f);
}

TEST (MidToolArea, DoublingIsOnlyOfferedInStereo)
{
    Pedal plugin;

    for (const auto numChannels : { 1, 2 })
    {
        // The channel count is set before the window is built, and the window goes at the end of
        // the pass, so the second pass starts with a new one.
        plugin->processorInfo->numChannels = numChannels;
        const OpenWindow window (plugin);

        // Greying the whole area and bringing it back must not change that.
        plugin.set ("power", 0.0f);
        plugin.set ("power", 1.0f);

        EXPECT_EQ (find (window.midArea, "DOUBLING").isEnabled(), numChannels == 2);
    }
}

TEST (MidToolArea, TheLeftMeterShowsTheInputAndTheRightOneTheOutput)
{
    Pedal plugin;
    const OpenWindow window (plugin);
    auto& left = child<Orvek_JUCE::LevelMeter> (window.midArea, 0);
    auto& right = child<Orvek_JUCE::LevelMeter> (window.midArea, 1);
    // These silent pictures must be taken before any level is set, as later ones are compared with
    // them.
    const auto silentLeft = render (left), silentRight = render (right);

    plugin->inputLevels[0] = 0.5f;
    EXPECT_TRUE (pumpUntil ([&] { return ! looksLike (render (left), silentLeft); }));
    // Checked after the left meter has moved, so a right meter wired to the input would have had
    // its chance to move too.
    EXPECT_TRUE (looksLike (render (right), silentRight));

    plugin->outputLevels[1] = 0.5f;
    EXPECT_TRUE (pumpUntil ([&] { return ! looksLike (render (right), silentRight); }));
}

TEST (ModelSelectors, NothingInThemTakesAClick)
{
    Pedal plugin;
    const OpenWindow window (plugin);
    window.editor.setVisible (true);

    // A hit test returns the deepest component that accepts the point. Getting the panel itself
    // back shows that the child at that spot lets clicks through.
    for (const auto* control : window.models.getChildren())
        EXPECT_EQ (window.models.getComponentAt (control->getBounds().getCentre()), &window.models);

    const auto toneModels = child<ToneModelSelect> (window.midArea).getBounds();
    EXPECT_EQ (window.midArea.getComponentAt (toneModels.getCentre()), &window.midArea);
}

TEST (ModelSelectors, OnlyThisEditionsModelIsShownInFull)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    for (auto* button : childrenOf<juce::ImageButton> (window.models))
    {
        // The pixel must lie within the picture, since a transparent corner would read 0 for every
        // model.
        const auto opacity = render (*button).getPixelAt (40, 50).getFloatAlpha();
        EXPECT_NEAR (opacity, button->getName() == "Kova" ? 1.0f : 0.55f, 0.02f) << button->getName();
    }
}
