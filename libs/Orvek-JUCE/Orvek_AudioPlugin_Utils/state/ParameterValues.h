#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Orvek_JUCE
{
/** One value for each parameter of a tree, always finite and within the parameter's range.

    Every state enters and leaves the plug-in through this class, so that nothing from outside can
    change the shape of the tree. It deals with the parameters themselves: the tree's ValueTree lags
    behind them, and belongs, like its undo manager, to the message thread. Only applyUndoably()
    needs that thread. */
class ParameterValues
{
public:
    static ParameterValues current (juce::AudioProcessorValueTreeState&);
    static ParameterValues defaults (juce::AudioProcessorValueTreeState&);

    /** These values, overridden by those that a state element holds. Where it lists a parameter
        without a number, that is the parameter's default; all else in the element is ignored. */
    [[nodiscard]] ParameterValues with (const juce::XmlElement& state) const;

    /** A state element as the tree would write it. Reading it back gives exactly these values. */
    std::unique_ptr<juce::XmlElement> toXml (const juce::Identifier& treeType) const;

    /** Whether the two differ by no more than rounding. */
    bool matches (const ParameterValues& other) const;

    /** Sets the parameters and tells the host. */
    void apply() const;

    /** The same through the tree, as part of its undo manager's current transaction. */
    void applyUndoably (juce::AudioProcessorValueTreeState&) const;

private:
    struct Entry
    {
        void set (double plainValue);
        void setNormalised (float normalised);
        float getNormalised() const;

        juce::RangedAudioParameter* parameter;
        float value;
    };

    std::map<juce::String, Entry> entries; // by ID, the order in which the tree lists them
};
} // namespace Orvek_JUCE
