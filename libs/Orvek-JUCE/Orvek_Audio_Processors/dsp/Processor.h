#pragma once

namespace Orvek_DSP
{
/** A small processor of one channel. */
class Processor
{
public:
    virtual void prepareToPlay (float sampleRate, int blockSize) = 0;

    /** Works in place. */
    virtual void processSamples (float* data, int numSamples) = 0;

protected:
    ~Processor() = default;
};
} // namespace Orvek_DSP
