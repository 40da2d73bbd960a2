/*
 * Draws the pedal and ties its two knobs and its foot switch to the plug-in's parameters. The
 * constructor loads the images before initialize() hands them to the controls. The switch's toggle
 * state drives the LED: a click runs updateLed(), which keeps the state in bypassed and asks for a
 * repaint, and paint() chooses the LED image by it. setScale() sets the size of the artwork, while
 * resized() places the controls.
 */
#include "Kova_GUI.h"

#include "PedalControls.h"

#include <BinaryData.h>
#include <ParameterIDs.h>

namespace layout = Orvek_JUCE::layout;

Kova_GUI::Kova_GUI (juce::AudioProcessorValueTreeState& state) : apvts (state)
{
    using namespace BinaryData;
    // createEditor() decodes the artwork ahead, so these calls normally find it in JUCE's image
    // cache.
    panelImage = juce::ImageCache::getFromMemory (Front_Kova_Zazu_png, Front_Kova_Zazu_pngSize);
    sustainImage = juce::ImageCache::getFromMemory (Sus_Kova_png, Sus_Kova_pngSize);
    volumeImage = juce::ImageCache::getFromMemory (Vol_Kova_png, Vol_Kova_pngSize);
    switchOnImage = juce::ImageCache::getFromMemory (Switch_ON_Kova_png, Switch_ON_Kova_pngSize);
    switchOffImage = juce::ImageCache::getFromMemory (Switch_OFF_Kova_png, Switch_OFF_Kova_pngSize);
    ledOnImage = juce::ImageCache::getFromMemory (LED_ON_Kova_png, LED_ON_Kova_pngSize);
    ledOffImage = juce::ImageCache::getFromMemory (LED_OFF_Kova_png, LED_OFF_Kova_pngSize);

    initialize();
}

void Kova_GUI::initialize()
{
    using State = juce::AudioProcessorValueTreeState;

    sustainAttachment = std::make_unique<State::SliderAttachment> (apvts, ParameterIDs::sustain, sustainKnob);
    pedalControls::setUpKnob (sustainKnob, sustainFilmStrip, sustainImage);
    addAndMakeVisible (sustainKnob);

    volumeAttachment = std::make_unique<State::SliderAttachment> (apvts, ParameterIDs::volume, volumeKnob);
    pedalControls::setUpKnob (volumeKnob, volumeFilmStrip, volumeImage);
    addAndMakeVisible (volumeKnob);

    // The attachment clicks the switch too, so the LED also follows the host, presets and undo.
    bypassAttachment = std::make_unique<State::ButtonAttachment> (apvts, ParameterIDs::bypass, footSwitch);
    footSwitch.set_Images (&switchOnImage, &switchOffImage);
    footSwitch.setClickingTogglesState (true);
    footSwitch.onClick = [this] { updateLed(); };
    addAndMakeVisible (footSwitch);
    // The attachment set the switch before onClick existed, so the LED has to be brought up to
    // date once by hand.
    updateLed();
}

void Kova_GUI::setScale (float newScale)
{
    scale = newScale;
    // Each film strip keeps its own scaled artwork, so both must follow the new scale along with
    // the panel and the LED.
    sustainFilmStrip.rescale (scale);
    volumeFilmStrip.rescale (scale);
    repaint();
}

void Kova_GUI::paint (juce::Graphics& g)
{
    g.drawImageAt (getScaled (panelImage, scaledPanel), 0, 0);

    // The lit image means that the effect is not bypassed. The position is a share of the design
    // size, so it moves with the window: at half the design width, 641 becomes about 320.
    g.drawImageAt (bypassed ? getScaled (ledOffImage, scaledLedOff) : getScaled (ledOnImage, scaledLedOn),
                   proportionOfWidth (641.0f / pedalControls::designWidth),
                   proportionOfHeight (280.0f / pedalControls::designHeight));
}

void Kova_GUI::resized()
{
    pedalControls::place (volumeKnob, 57.0f, 50.0f, 270.0f);
    pedalControls::place (sustainKnob, 708.0f, 50.0f, 270.0f);
    pedalControls::place (footSwitch, 427.0f, 900.0f, 180.0f);
}

void Kova_GUI::updateLed()
{
    bypassed = footSwitch.getToggleState();
    repaint();
}

const juce::Image& Kova_GUI::getScaled (const juce::Image& image, Orvek_JUCE::RescaledImage& cache) const
{
    // The size comes from the original image, not from the last scaled one, so repeated rescaling
    // adds up no loss. An image 1000 pixels wide at scale 0.5 is asked for at 500.
    return cache.get (image, layout::fraction (image.getWidth(), scale), layout::fraction (image.getHeight(), scale));
}
