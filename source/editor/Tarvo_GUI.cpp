/*
 * Stacks the tone knob on the model's face and rescales the artwork of both with the window.
 */
#include "Tarvo_GUI.h"

#include "PedalControls.h"
#include "WindowScale.h"

#include <BinaryData.h>
#include <ParameterIDs.h>

Tarvo_GUI::Tarvo_GUI (juce::AudioProcessorValueTreeState& apvts, const Orvek_JUCE::GuiResizeManager* windowScale)
    : guiResizeManager (windowScale),
      kovaGui (apvts),
      toneImage (juce::ImageCache::getFromMemory (BinaryData::Tone_Kova_png, BinaryData::Tone_Kova_pngSize)),
      toneAttachment (apvts, ParameterIDs::tone, toneKnob)
{
    addAndMakeVisible (kovaGui);

    // toneAttachment already exists here, as setUpKnob() requires. The knob is added after the
    // face so that it stays visible and takes the mouse first.
    pedalControls::setUpKnob (toneKnob, toneFilmStrip, toneImage);
    addAndMakeVisible (toneKnob);
}

void Tarvo_GUI::resized()
{
    const auto scale = getWindowScale (*guiResizeManager);

    kovaGui.setScale (scale);
    kovaGui.setBounds (getLocalBounds());

    toneFilmStrip.rescale (scale);
    pedalControls::place (toneKnob, 382.0f, 50.0f, 270.0f);
}
