#pragma once

#include "ToneModelSelect.h"

#include <Orvek_AudioPlugin_Utils.h>

/** The strip above the pedal: the input, doubling, mix and output knobs between the two level
    meters, with the locked tone-model selector in their middle. */
class MidToolArea final : public Orvek_JUCE::Component
{
public:
    /** The record must outlive the area. If it shows one channel now, the doubling knob stays disabled. */
    explicit MidToolArea (Orvek_JUCE::ProcessorInfo&);

    void resized() override;

private:
    void setRanges();
    void setUpSlider (juce::Slider&, Orvek_JUCE::Slider_LookAndFeel&);
    void disableDoubling();
    void addLockedToneModelSelect();
    void addMeter (Orvek_JUCE::LevelMeter&);

    juce::AudioProcessorValueTreeState& apvts;

    Orvek_JUCE::GradientsSlider_LookAndFeel inputSliderLAF, outputSliderLAF, mixSliderLAF;
    Orvek_JUCE::Slider_LookAndFeel doublingSliderLAF;

    juce::Slider inputSlider { "INPUT" };
    juce::Slider outputSlider { "OUTPUT" };
    juce::Slider mixSlider { "MIX" };
    juce::Slider doublingSlider { "DOUBLING" };
    juce::AudioProcessorValueTreeState::SliderAttachment inputAttachment, outputAttachment, doublingAttachment,
        mixAttachment;

    ToneModelSelect toneModelSelect;
    Orvek_JUCE::SVGButton toneSelectLockSVGButton { "toneSelectLockSVGButton" };
    Orvek_JUCE::LevelMeter inputMeter, outputMeter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidToolArea)
};
