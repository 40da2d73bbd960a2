#pragma once

#include <Orvek_GUI.h>

#include <juce_audio_processors/juce_audio_processors.h>

/** What is particular to the Kova pedal: the enclosure, the volume and sustain knobs, the foot
    switch, and the LED that is lit while the pedal is not bypassed. */
class Kova_GUI final : public juce::Component
{
public:
    explicit Kova_GUI (juce::AudioProcessorValueTreeState&);

    /** Shows the artwork at this multiple of its own size, which is resampled once for each new scale. */
    void setScale (float newScale);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void initialize();
    void updateLed();
    const juce::Image& getScaled (const juce::Image&, Orvek_JUCE::RescaledImage& cache) const;

    juce::AudioProcessorValueTreeState& apvts;

    juce::Image panelImage, sustainImage, volumeImage, switchOnImage, switchOffImage, ledOnImage, ledOffImage;
    Orvek_JUCE::RescaledImage scaledPanel, scaledLedOn, scaledLedOff;
    Orvek_JUCE::FilmStrip sustainFilmStrip, volumeFilmStrip;

    juce::Slider sustainKnob, volumeKnob;
    Orvek_JUCE::ImageFootSwitchButton footSwitch { "bypass" };

    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sustainAttachment, volumeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> bypassAttachment;

    bool bypassed = false;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Kova_GUI)
};
