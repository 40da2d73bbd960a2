#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include "HostedPlugin.h"

namespace host
{
/** Loops a clip through the plug-in for as long as it lives: on the default audio device, or
    unheard but in real time if there is none, so that the meters still move. */
class LoopPlayer final : private juce::AudioSource, private juce::HighResolutionTimer
{
public:
    LoopPlayer (HostedPlugin&, Clip);
    ~LoopPlayer() override;

    bool isAudible() const { return devices.getCurrentAudioDevice() != nullptr; }

private:
    void prepareToPlay (int blockSize, double sampleRate) override;
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override;
    void hiResTimerCallback() override;

    void startUnheard();
    void processNextBlock (int numSamples);

    HostedPlugin& plugin;
    Clip clip;
    juce::MemoryAudioSource loop { clip.audio, false, true };
    juce::ResamplingAudioSource resampledLoop { &loop, false, clip.audio.getNumChannels() };
    juce::AudioBuffer<float> block;

    juce::AudioSourcePlayer player;
    juce::AudioDeviceManager devices;
};
} // namespace host
