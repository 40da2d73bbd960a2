#include "Tarvo.h"

namespace
{
using Range = juce::NormalisableRange<float>;

/** Keeps a value within its range. A NaN from the host would stay in the circuits, so it stands for the default. */
auto clampOr (float defaultValue)
{
    return [defaultValue] (float start, float end, float value)
    { return std::isnan (value) ? defaultValue : std::clamp (value, start, end); };
}

/** JUCE reads "nan" as NaN. */
float readNumber (const juce::String& text)
{
    const auto number = text.getFloatValue();
    return std::isnan (number) ? 0.0f : number;
}

auto makeKnob (const char* id, const char* name, float minimum)
{
    constexpr auto defaultValue = 0.5f;

    // Linear, but worked out in double. In float some values drift with every conversion, and the
    // tree records the drift after an undo as a new change, which costs the user the redo.
    const auto from0To1 = [] (double start, double end, double x) { return (float) (start + (end - start) * x); };
    const auto to0To1 = [] (double start, double end, double x) { return (float) ((x - start) / (end - start)); };

    return std::make_unique<juce::AudioParameterFloat> (
        id, name, Range (minimum, 1.0f, from0To1, to0To1, clampOr (defaultValue)), defaultValue,
        juce::AudioParameterFloatAttributes().withValueFromStringFunction (readNumber));
}

/** Shown with two decimals and its unit. */
auto makeQuantity (const char* id, const char* name, juce::Range<float> limits, float defaultValue, const char* unit,
                   const char* label)
{
    const Range range (limits.getStart(), limits.getEnd(), {}, {}, clampOr (defaultValue));
    const auto toText = [unit] (float value, int) { return juce::String ((double) value, 2) + unit; };
    const auto fromText = [unit] (const juce::String& text) { return readNumber (text.trimCharactersAtEnd (unit)); };

    return std::make_unique<juce::AudioParameterFloat> (id, name, range, defaultValue,
                                                        juce::AudioParameterFloatAttributes()
                                                            .withLabel (label)
                                                            .withStringFromValueFunction (toText)
                                                            .withValueFromStringFunction (fromText));
}

/** Not automatable. A value or a text that is none of the choices stands for the last. */
auto makeSelector (const char* id, const char* name, const juce::StringArray& choices, int defaultIndex)
{
    const auto last = choices.size() - 1;
    const auto orLast = [last] (int index) { return juce::isPositiveAndBelow (index, last) ? index : last; };
    const auto toText = [=] (int index, int) { return choices[orLast (index)]; };
    const auto fromText = [=] (const juce::String& text) { return orLast (choices.indexOf (text)); };

    return std::make_unique<juce::AudioParameterInt> (id, name, 0, last, defaultIndex,
                                                      juce::AudioParameterIntAttributes()
                                                          .withAutomatable (false)
                                                          .withStringFromValueFunction (toText)
                                                          .withValueFromStringFunction (fromText));
}

auto makeSwitch (const char* id, const char* name, bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (id, name, defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout Tarvo::createParameters()
{
    using namespace ParameterIDs;

    const juce::StringArray fuzzModels { "Copper Gate", "Iron Comet", "Lattice", "Dust Signal", "Quiet Ember" };
    const juce::StringArray modes { "Bypass", "Vintage", "Modern" };
    const juce::StringArray mods { "Mod II", "Mod I", "Default" };
    const juce::Range levelRange { -80.0f, 6.0f };

    auto toneModels = fuzzModels;
    toneModels.insert (0, "SYNC");

    // The selectors do not change this edition's sound; they are here for the family's presets.
    return { makeKnob (sustain, "Sustain", 0.07f),
             makeSelector (fuzzSelector, "Fuzz Selector", fuzzModels, 0),
             makeSelector (clippingMode, "Sustain Mode", modes, 1),
             makeKnob (tone, "Tone", 0.0f),
             makeSelector (toneSelector, "Tone Selector", toneModels, 0),
             makeSelector (toneMode, "Tone Mode", modes, 1),
             makeKnob (volume, "Volume", 0.0f),
             makeSelector (modMode, "Mod Mode", mods, 2),
             makeQuantity (inputLevel, "Input Level", levelRange, 0.0f, " dB", " dB"),
             makeQuantity (outputLevel, "Output Level", levelRange, 0.0f, " dB", " dB"),
             makeQuantity (doubling, "Doubling", { -100.0f, 100.0f }, 0.0f, " ms", " doubling(ms)"),
             makeQuantity (mix, "Mix", { 0.0f, 100.0f }, 100.0f, " %", " %"),
             makeSwitch (bypass, "Bypass", false),
             makeSwitch (power, "On/Off", true) };
}
