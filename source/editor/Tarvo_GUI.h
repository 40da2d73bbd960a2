#pragma once

#include "Kova_GUI.h"

#include <Orvek_AudioPlugin_Utils.h>

/** The whole pedal: a circuit model's face, with the tone knob on top of it.

    The artwork follows the window scale, not the bounds: give it the size that goes with the scale. */
class Tarvo_GUI final : public juce::Component
{
public:
    /** The size of the artwork, and of the pedal at a window scale of 100 %. */
    static constexpr int nominalWidth = 520, nominalHeight = 610;

    /** Both must outlive the pedal. */
    Tarvo_GUI (juce::AudioProcessorValueTreeState&, const Orvek_JUCE::GuiResizeManager*);

    void resized() override;

private:
    const Orvek_JUCE::GuiResizeManager* const guiResizeManager;

    Kova_GUI kovaGui;

    juce::Image toneImage;
    Orvek_JUCE::FilmStrip toneFilmStrip;
    juce::Slider toneKnob;
    juce::AudioProcessorValueTreeState::SliderAttachment toneAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tarvo_GUI)
};
