/*
 * Operates the bottom bar of an open editor window and looks at the effect on the plugin, or
 * changes the plugin and looks at the bar. prepare and play stand in for the host: prepare fixes
 * the rate and block size, and play sends one block through processBlock and returns its peak.
 */
#include "OpenWindow.h"

using namespace test;

namespace
{
/** As the host does it, in stereo. */
void prepare (const Pedal& plugin, double sampleRate, int blockSize)
{
    // Has to be called as well, because play takes the size of its buffer from getBlockSize, which
    // prepareToPlay does not set by itself.
    plugin->setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);
}

/** The peak of one block of output for a constant input. */
float play (const Pedal& plugin, float input)
{
    juce::AudioBuffer<float> block (plugin->getTotalNumInputChannels(), plugin->getBlockSize());
    juce::MidiBuffer midi;

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (block.getWritePointer (channel), input, block.getNumSamples());

    plugin->processBlock (block, midi);
    return block.getMagnitude (0, block.getNumSamples());
}
} // namespace

TEST (BottomToolBar, NamesTheChannelLayoutAndLinksToTheProductPage)
{
    Pedal plugin;

    for (const auto& [numChannels, text] : { std::pair (1, "Mono"), std::pair (2, "Stereo") })
    {
        plugin->processorInfo->numChannels = numChannels;
        const OpenWindow window (plugin);
        // The label is found by its name, which is "Stereo" in both cases; only its text changes.
        EXPECT_EQ (find<juce::Label> (window.bottomBar, "Stereo").getText(), text);

        const auto page = child<juce::HyperlinkButton> (window.bottomBar).getURL();
        EXPECT_EQ (page.getScheme(), "https");
        EXPECT_EQ (page.getSubPath(), "l/Tarvo");
    }
}

TEST (QualitySelector, SetsTheModeAndShowsItInTheNextWindow)
{
    Pedal plugin;

    // A new plugin starts in mode 1, so LowLatency comes first to make both steps a real change.
    for (const auto& [text, mode] : { std::pair ("LowLatency", 2), std::pair ("HighQuality", 1) })
    {
        OpenWindow (plugin).modeSelector.setText (text, juce::sendNotificationSync);

        EXPECT_EQ (*plugin->processorInfo->mode, mode);
        EXPECT_EQ (OpenWindow (plugin).modeSelector.getText(), text);
    }
}

TEST (QualitySelector, ShowsTheModeOfAStateThatTheHostRestores)
{
    Pedal plugin;
    const auto highQualityState = plugin.save();

    const OpenWindow window (plugin);
    window.modeSelector.setText ("LowLatency", juce::sendNotificationSync);
    plugin.restore (highQualityState);

    // The box in the open window may follow only once messages have been handled, so the test
    // waits for it.
    EXPECT_TRUE (pumpUntil ([&] { return window.modeSelector.getText() == "HighQuality"; }));
    EXPECT_EQ (*plugin->processorInfo->mode, 1);
}

TEST (Panic, SilencesWhatIsStillSoundingAndKeepsTheHostsRateAndBlockSize)
{
    Pedal plugin;
    // One channel then lags by 100 ms, which is 9600 samples or 75 blocks of 128 at 96 kHz. The
    // 100 silent blocks at the end outlast that.
    plugin.set ("doubling", 100.0f);
    prepare (plugin, 96000.0, 128);
    const OpenWindow window (plugin);

    play (plugin, 0.2f);
    // Silence at the input must not be silence at the output yet, or the checks after the click
    // would prove nothing.
    ASSERT_GT (play (plugin, 0.0f), 0.01f);

    click (window.bottomBar.panicButton);

    EXPECT_EQ (plugin->processorInfo->sampleRate, 96000.0);
    EXPECT_EQ (plugin->processorInfo->blockSize, 128);

    // For longer than the doubler holds a sound.
    for (int block = 0; block < 100; ++block)
        ASSERT_LT (play (plugin, 0.0f), 0.001f) << "block " << block;
}

TEST (Panic, IsHarmlessBeforeTheHostHasPreparedTheProcessor)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    click (window.bottomBar.panicButton);
    EXPECT_EQ (plugin->processorInfo->blockSize, 512);

    prepare (plugin, 48000.0, 256);
    EXPECT_LT (play (plugin, 0.0f), 0.001f);
    EXPECT_GT (play (plugin, 0.2f), 0.01f);
}
