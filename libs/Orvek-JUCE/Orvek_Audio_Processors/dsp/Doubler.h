#pragma once

#include "Processor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orvek_DSP
{
/** Delays one channel against the other. Each channel has its own Doubler: a negative doubling
    delays the first, a positive one the second.

    Blocks may have any length. A change of delay is a crossfade as long as the prepared block; a
    further change waits for it to end.

    prepareToPlay() and setMaxDelay() allocate; everything else is safe on the audio thread. */
class Doubler final : public Processor
{
public:
    void prepareToPlay (float newSampleRate, int newBlockSize) override
    {
        sampleRate = newSampleRate;
        fadeLength = std::max (newBlockSize, shortestFade);
        rampStep = 1.0f / (float) fadeLength;
        clearHistory();
    }

    void setMaxDelay (float milliseconds)
    {
        maxDelayMs = milliseconds;
        clearHistory();
    }

    void setFirstChannel (bool first) { isFirstChannel = first; }

    /** Call before each block. */
    void updateDelay (float doublingMs)
    {
        const auto isDelayed = isFirstChannel ? doublingMs < 0.0f : doublingMs > 0.0f;

        // Truncating what is left of the history rounds the delay up to a whole sample.
        const auto readOffsetSeconds = std::max (maxDelayMs - std::abs (doublingMs), 0.0f) * 0.001f;
        wantedDelay = isDelayed ? std::max (historyLength - 1 - (int) (readOffsetSeconds * sampleRate), 0) : 0;

        if (! hasStarted)
            delay = wantedDelay;
    }

    void processSamples (float* data, int numSamples) override
    {
        hasStarted = hasStarted || numSamples > 0;

        for (int i = 0; i < numSamples; ++i)
        {
            writeIndex = writeIndex + 1 < historyLength ? writeIndex + 1 : 0;
            history[writeIndex] = data[i];
            data[i] = readNext();
        }
    }

private:
    /** Even a host that works sample by sample gets a fade, not a step. */
    static constexpr int shortestFade = 32;

    void clearHistory()
    {
        historyLength = (int) (sampleRate * maxDelayMs * 0.001f) + 1;
        history.assign (historyLength, 0.0f);
        writeIndex = delay = wantedDelay = fadeRemaining = 0;
        hasStarted = false;
    }

    float readNext()
    {
        if (fadeRemaining == 0)
        {
            if (delay == wantedDelay)
                return tap (delay);

            previousDelay = delay;
            delay = wantedDelay;
            fadeRemaining = fadeLength;
        }

        const auto weight = (float) (fadeLength - fadeRemaining--) * rampStep;
        return (1.0f - weight) * tap (previousDelay) + weight * tap (delay);
    }

    float tap (int samplesAgo) const
    {
        const auto readIndex = writeIndex - samplesAgo;
        return history[readIndex < 0 ? readIndex + historyLength : readIndex];
    }

    float sampleRate = 44100.0f;
    float maxDelayMs = 100.0f;
    bool isFirstChannel = true;

    std::vector<float> history; // a ring, so that short blocks cost no more per sample than long ones
    int historyLength = 0, writeIndex = 0;
    bool hasStarted = false;

    int wantedDelay = 0, delay = 0, previousDelay = 0; // in samples
    int fadeLength = shortestFade, fadeRemaining = 0;
    float rampStep = 0.0f;
};
} // namespace Orvek_DSP
