/*
 * Assembles the plug-in window from its panels, floating windows and dimmers, and keeps them in
 * step with the window scale and the power parameter. The order in which children are added
 * decides what covers what. Layout derives the size from the scale, then fits the panels around
 * the pedal. A power change leads to showPowerState(), directly on the message thread or through
 * an asynchronous update from elsewhere.
 */
#include "PluginEditor.h"

#include "WindowScale.h"

#include <ParameterIDs.h>

namespace layout = Orvek_JUCE::layout;

namespace
{
constexpr int nominalWidth = 804, nominalHeight = 1005;

using Components = std::initializer_list<juce::Component*>;
} // namespace

AudioPluginAudioProcessorEditor::AudioPluginAudioProcessorEditor (Tarvo& owner, Orvek_JUCE::ProcessorInfo& info)
    : Orvek_JUCE::AudioProcessorEditor (owner, *owner.presetManager, *owner.settingManager),
      processor (owner),
      apvts (*info.valueTreeState),
      guiResizeManager (*owner.guiResizeManager),
      pedal (apvts, &guiResizeManager),
      topToolBar (apvts, *owner.settingManager, &presetSaveWindow, &credits, backgroundColour),
      midToolArea (info),
      bottomToolBar (info, settingWindow)
{
    // From back to front, but for the bottom bar and the floating windows, which stay on top.
    addPanels();
    addFloatingWindows();
    addCredits();
    addDimmer (powerOffDimmer);

    // Listening starts before the first reading, so a change between the two is not missed.
    apvts.addParameterListener (ParameterIDs::power, this);
    showPowerState();

    resized();
}

AudioPluginAudioProcessorEditor::~AudioPluginAudioProcessorEditor()
{
    apvts.removeParameterListener (ParameterIDs::power, this);
}

void AudioPluginAudioProcessorEditor::addPanels()
{
    bottomToolBar.setAlwaysOnTop (true);
    bottomToolBar.panicButton.onClick = [this] { panic(); };

    for (auto* panel : Components { &pedal, &modelSelect, &topToolBar, &bottomToolBar, &midToolArea })
    {
        addAndMakeVisible (panel);
        componentsToDisable.add (panel);
    }
}

void AudioPluginAudioProcessorEditor::addFloatingWindows()
{
    styles::stylePresetFields (presetSaveWindow);

    for (auto* window : std::array<Orvek_JUCE::FloatingWindow*, 2> { &presetSaveWindow, &settingWindow })
    {
        styles::styleFloatingWindow (*window);
        window->setAlwaysOnTop (true);
        // The dimmer is added as a child after the windows, but they stay above it because they
        // are always on top.
        window->dimmer = &floatingWindowDimmer;
        addChildComponent (window);
    }

    addDimmer (floatingWindowDimmer);
}

void AudioPluginAudioProcessorEditor::addCredits()
{
    addDimmer (creditsDimmer);
    credits.dimmer = &creditsDimmer;
    // The credits also receive the mouse events of the dimmer behind them.
    creditsDimmer.addMouseListener (&credits, true);
    addChildComponent (credits);
}

void AudioPluginAudioProcessorEditor::addDimmer (Orvek_JUCE::BackGround& dimmer)
{
    dimmer.setEnabled (false);
    addChildComponent (dimmer);
}

void AudioPluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    const auto y = (float) bottomToolBar.getY();
    const juce::Line separator (0.0f, y, (float) getWidth(), y);

    juce::ColourGradient fadeToBothEnds (juce::Colours::transparentBlack, separator.getStart(),
                                         juce::Colours::transparentBlack, separator.getEnd(), false);
    // The line is solid from 40 % to 60 % of the width and fades out on both sides: at 804 wide,
    // from about 322 to 482.
    fadeToBothEnds.addColour (0.4, juce::Colours::gainsboro);
    fadeToBothEnds.addColour (0.6, juce::Colours::gainsboro);

    g.setGradientFill (fadeToBothEnds);
    g.drawLine (separator, 2.5f);
}

void AudioPluginAudioProcessorEditor::resized()
{
    const auto scale = getWindowScale (guiResizeManager);
    const auto scaled = [scale] (int length) { return layout::roundedFraction (length, scale); };

    // If this changes the size, JUCE calls resized() again from inside it. The nested call finds
    // the size already right, so the recursion ends there.
    setSize (scaled (nominalWidth), scaled (nominalHeight));

    auto area = getLocalBounds();
    topToolBar.setBounds (area.removeFromTop (getHeight() / 20));
    bottomToolBar.setBounds (area.removeFromBottom (getHeight() / 30));

    // The pedal goes first, because the panels above and below are fitted to its edges. At 804 by
    // 1005 the bars take 50 and 33, which leaves 922; a pedal 610 high then has 156 on either
    // side.
    pedal.setBounds (area.withSizeKeepingCentre (scaled (Tarvo_GUI::nominalWidth), scaled (Tarvo_GUI::nominalHeight)));
    midToolArea.setBounds (layout::centredFraction (area.withBottom (pedal.getY()), 0.75f));
    modelSelect.setBounds (layout::centredFraction (area.withTop (pedal.getBottom()), 0.75f, 0.65f));

    const auto creditsSize = layout::fraction (getWidth(), 0.35f);
    credits.setBounds (getLocalBounds().withSizeKeepingCentre (creditsSize, creditsSize));

    floatingWindowDimmer.setBounds (getLocalBounds());
    creditsDimmer.setBounds (getLocalBounds());
    powerOffDimmer.setBounds (pedal.getBounds());
}

void AudioPluginAudioProcessorEditor::parameterChanged (const juce::String&, float)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        showPowerState();
    else
        triggerAsyncUpdate();
}

void AudioPluginAudioProcessorEditor::handleAsyncUpdate()
{
    // The power state is read afresh here, so several changes merged into one update still show
    // the latest value.
    showPowerState();
}

void AudioPluginAudioProcessorEditor::showPowerState()
{
    const auto isOn = apvts.getRawParameterValue (ParameterIDs::power)->load() != 0.0f;

    // The top bar holds the power switch, so it stays usable.
    for (auto* panel : Components { &pedal, &modelSelect, &midToolArea, &bottomToolBar })
        componentsToDisable.setAllowed (*panel, isOn);

    // The dimmer covers the pedal only; the other panels are just disabled.
    powerOffDimmer.setEnabled (! isOn);
    powerOffDimmer.setVisible (! isOn);
}

void AudioPluginAudioProcessorEditor::panic()
{
    // The audio callback holds this lock while it processes a block, so the processor is not
    // prepared again in the middle of one.
    const juce::ScopedLock noBlocksMeanwhile (processor.getCallbackLock());

    // Until the host has prepared the processor there is no rate, and nothing to reset.
    if (processor.getSampleRate() > 0.0)
        processor.prepareToPlay (processor.getSampleRate(), processor.getBlockSize());
}
