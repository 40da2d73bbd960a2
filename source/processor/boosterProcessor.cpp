#include "boosterProcessor.h"

#include "ParameterIDs.h"

namespace
{
/** A logarithmic pot: a tenth at half way. */
float sustainLaw (float position)
{
    return std::pow (81.0f, position) * 0.0125f - 0.0125f;
}
} // namespace

boosterProcessor::boosterProcessor() : ProcessorBase ("InputBooster"), sustainGain (sustainLaw) {}

void boosterProcessor::getAPVTSParameters (juce::AudioProcessorValueTreeState& state)
{
    sustainValue = state.getRawParameterValue (ParameterIDs::sustain);
}

void boosterProcessor::prepareProcess (double sampleRate, int) noexcept
{
    booster.reset ((float) sampleRate);

    for (int n = warmUpSamples (sampleRate); n > 0; --n)
        booster.processSample (0.0f);
}

float boosterProcessor::processSample (float sample) noexcept
{
    // The network knows nothing of larger inputs, and one would charge the capacitors for seconds.
    constexpr auto limit = BoosterSchematic::largestInput;

    booster.setParam (sustainGain (*sustainValue));
    return booster.processSample (std::clamp (sample, -limit, limit));
}
