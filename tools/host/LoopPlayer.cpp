/*
 * Loops a clip through the plug-in, driven by the audio device or, without one, by a timer. Both
 * drivers end in processNextBlock(), which fills the shared block from the resampled loop and lets
 * the plug-in process it in place. prepareToPlay() has to run before that, to size the block and
 * set the rates.
 */
#include "LoopPlayer.h"

namespace host
{
LoopPlayer::LoopPlayer (HostedPlugin& pluginToPlay, Clip clipToLoop)
    : plugin (pluginToPlay),
      clip (std::move (clipToLoop))
{
    devices.initialiseWithDefaultDevices (0, 2);

    if (isAudible())
    {
        player.setSource (this);
        // Adding the callback makes the player prepare its source for the running device, so the
        // source is set first.
        devices.addAudioCallback (&player);
    }
    else
    {
        startUnheard();
    }
}

LoopPlayer::~LoopPlayer()
{
    // Both drivers call in from other threads and have to stop before the members they use are
    // destroyed.
    stopTimer();
    devices.removeAudioCallback (&player);
    player.setSource (nullptr);
}

void LoopPlayer::startUnheard()
{
    constexpr auto millisecondsPerBlock = 10;
    prepareToPlay (static_cast<int> (std::ceil (clip.sampleRate * millisecondsPerBlock / 1000.0)), clip.sampleRate);
    startTimer (millisecondsPerBlock);
}

void LoopPlayer::prepareToPlay (int blockSize, double sampleRate)
{
    block.setSize (clip.audio.getNumChannels(), blockSize);
    // The ratio is input samples per output sample: a 48000 Hz clip on a 44100 Hz device gives
    // about 1.088.
    resampledLoop.setResamplingRatio (clip.sampleRate / sampleRate);
    resampledLoop.prepareToPlay (blockSize, sampleRate);
    plugin.prepare (block.getNumChannels(), sampleRate, blockSize);
}

void LoopPlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& output)
{
    processNextBlock (output.numSamples);

    // A mono clip plays on both speakers.
    for (int channel = 0; channel < output.buffer->getNumChannels(); ++channel)
        output.buffer->copyFrom (channel, output.startSample, block, channel % block.getNumChannels(), 0,
                                 output.numSamples);
}

void LoopPlayer::hiResTimerCallback()
{
    processNextBlock (block.getNumSamples());
}

void LoopPlayer::processNextBlock (int numSamples)
{
    block.setSize (block.getNumChannels(), numSamples, false, false, true);
    resampledLoop.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
    plugin.process (block);
}
} // namespace host
