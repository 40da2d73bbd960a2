/*
 * Opens a processor's editor for a test and binds references to its panels and controls. The
 * lookups run once, during construction, from the editor inwards, by type and position or by name.
 * The references stay valid as long as the OpenWindow that owns the editor, and the Pedal has to
 * outlive both. A window is off screen until putOnScreen() is called, which tests with fades or
 * real input need.
 */
#pragma once

#include <BinaryData.h>
#include <PluginEditor.h>

#include <Components.h>
#include <Pictures.h>
#include <PresetTestSupport.h>

namespace test
{
/** The direct children of one type, from back to front. */
template <typename Type>
std::vector<Type*> childrenOf (const juce::Component& parent)
{
    std::vector<Type*> found;

    // The cast also accepts classes derived from the type, so these count towards the index that
    // child() takes.
    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<Type*> (child))
            found.push_back (typed);

    return found;
}

// The index counts children of this type, not all children. One that is out of range throws
// instead of giving a bad reference.
template <typename Type>
Type& child (const juce::Component& parent, size_t index = 0)
{
    return *childrenOf<Type> (parent).at (index);
}

inline juce::Image loadImage (const char* resourceName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName, size);
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

/** A processor's window, with its panels and controls to hand. */
struct OpenWindow
{
    explicit OpenWindow (const Pedal& plugin) : owned (plugin->createEditor()) {}

    /** Fades and real input need a real window. */
    void putOnScreen()
    {
        editor.setTopLeftPosition (120, 80);
        editor.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
        editor.setVisible (true);
    }

    // Visibility alone is true while the window still fades in. The exact alphas, 1 for the window
    // and 0.5 for its dimmer, are reached when the fade has ended.
    static bool isOpen (const Orvek_JUCE::FloatingWindow& window)
    {
        return window.isVisible() && window.getAlpha() == 1.0f && window.dimmer->alpha == 0.5f;
    }

    /** Judged by the picture: a lit LED is brighter in the middle than a dark one can be. */
    bool isLedLit() const
    {
        // The position is a fraction of the face, so it holds at any scale. On a face of 780 by
        // 915 it gives (507, 235), the middle of a 48-pixel LED drawn at (483, 211).
        const auto centre = face.getLocalBounds().getRelativePoint (673.0f / 1035.0f, 312.0f / 1214.0f);
        return face.createComponentSnapshot ({ centre.x, centre.y, 1, 1 }).getPixelAt (0, 0).getBrightness() > 0.9f;
    }

    // Must stay the first member: the references below are initialised from it in order of
    // declaration, and a panel must come before the controls looked up in it.
    const std::unique_ptr<juce::AudioProcessorEditor> owned;
    AudioPluginAudioProcessorEditor& editor = dynamic_cast<AudioPluginAudioProcessorEditor&> (*owned);

    TopToolBar& topBar = child<TopToolBar> (editor);
    Orvek_JUCE::PresetBox& presetBox = child<Orvek_JUCE::PresetBox> (topBar);
    juce::Button& logo = find<juce::Button> (topBar, "Tarvo_Logo_imageButton");
    juce::Button& powerButton = find<juce::Button> (topBar, "powerButton");
    juce::ComboBox& scaleSelector = child<juce::ComboBox> (topBar);

    MidToolArea& midArea = child<MidToolArea> (editor);
    ModelSelect& models = child<ModelSelect> (editor);

    Tarvo_GUI& pedal = child<Tarvo_GUI> (editor);
    Kova_GUI& face = child<Kova_GUI> (pedal);
    // The positions follow the stacking order at construction. A new slider behind these two would
    // shift them. The tone knob is a child of the pedal, not of the face.
    juce::Slider& sustainKnob = child<juce::Slider> (face, 0);
    juce::Slider& volumeKnob = child<juce::Slider> (face, 1);
    juce::Slider& toneKnob = child<juce::Slider> (pedal);
    juce::Button& footSwitch = find<juce::Button> (face, "bypass");

    BottomToolBar& bottomBar = child<BottomToolBar> (editor);
    juce::Button& settingButton = find<juce::Button> (bottomBar, "settingButton");
    juce::ComboBox& modeSelector = child<juce::ComboBox> (bottomBar);

    CreditsComponent& credits = child<CreditsComponent> (editor);
    // The three dimmers share a type and differ here just by their stacking order, so a new one in
    // the editor can change which is which.
    juce::Component& floatingWindowDimmer = child<Orvek_JUCE::BackGround> (editor, 0);
    juce::Component& creditsDimmer = child<Orvek_JUCE::BackGround> (editor, 1);
    juce::Component& powerOffDimmer = child<Orvek_JUCE::BackGround> (editor, 2);
};
} // namespace test
