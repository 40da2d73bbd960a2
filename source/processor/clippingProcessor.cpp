/*
 * Runs each sample through the first clipping stage and on into the second, within the pair that
 * the mode selects.
 */
#include "clippingProcessor.h"

clippingProcessor::clippingProcessor() : ProcessorBase ("ClippingStage") {}

void clippingProcessor::prepareProcess (double sampleRate, int) noexcept
{
    for (std::size_t variant = 0; variant < firstStages.size(); ++variant)
    {
        auto& first = *firstStages[variant];
        auto& second = *secondStages[variant];

        first.prepare ((float) sampleRate);
        second.prepare ((float) sampleRate);

        // Meeting the first stage's DC unprepared, the second would thump.
        second.restOn (first.restOn (0.0f));

        // Plays silence through both in series, so that the second settles on what the first puts
        // out. At 48 kHz that is 6000 samples.
        for (int n = warmUpSamples (sampleRate); n > 0; --n)
            second.processAudio (first.processAudio (0.0f));
    }
}

float clippingProcessor::processSample (float sample) noexcept
{
    return secondStage().processAudio (firstStage().processAudio (sample));
}
