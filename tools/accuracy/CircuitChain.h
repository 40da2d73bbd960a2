/*
 * Runs samples through the pedal's four stages, one whole block per stage, with either variant of
 * the clipping model.
 */
#pragma once

#include <Clipping_1st_Kova.h>
#include <Clipping_2nd_Kova.h>
#include <InputBooster_Kova.h>
#include <Tone_Kova.h>

/** The four circuits in a row, at rest, without the plug-in around them. */
template <bool UseReLU>
struct CircuitChain
{
    CircuitChain (float sampleRate, double sustain, float tone)
    {
        prepare (sampleRate);
        /* Bends the knob's travel exponentially: 0 gives 0, 0.5 gives (9 - 1) / 80 = 0.1, and 1
           gives 1. */
        booster.setParam ((float) ((std::pow (81.0, sustain) - 1.0) / 80.0));
        toneStack.setParam (tone);
    }

    void prepare (float sampleRate)
    {
        for (auto* stage : stages)
            stage->prepare (sampleRate);

        /* The second stage rests on what the first puts out in silence, so the first must settle
           before it. */
        second.restOn (first.restOn (0.0f));
    }

    std::vector<float> process (std::vector<float> samples)
    {
        for (auto* stage : stages)
            for (auto& sample : samples)
                sample = stage->processAudio (sample);

        return samples;
    }

    InputBooster_Kova booster;
    Clipping_1st_Kova<UseReLU> first;
    Clipping_2nd_Kova<UseReLU> second;
    Tone_Kova toneStack;
    /* Points into this very object, so a copy would still drive the original's stages. */
    const std::array<StageBase<float>*, 4> stages { &booster, &first, &second, &toneStack };
};
