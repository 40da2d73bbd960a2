/*
 * Takes a snapshot of a processor's parameters, overlays it with values from XML, and writes it
 * out as XML or back to the parameters. The processor alone decides which IDs a snapshot has;
 * defaults() and with() start from an existing one and change only its values. Values pass through
 * Entry's setters, which limit and round them to what the parameter would take.
 */
#include "ParameterValues.h"

#include "../io/Xml.h"

namespace Orvek_JUCE
{
namespace
{
// The vocabulary of juce::AudioProcessorValueTreeState.
const juce::Identifier parameterTag { "PARAM" };
const juce::Identifier idTag { "id" };
const juce::Identifier valueTag { "value" };
} // namespace

// Limits the value while it is still a double, since one such as 1e300 does not fit a float. With
// a range of 0 to 10 in whole steps, 12.7 becomes 10 and 3.4 becomes 3. NaN would pass the limit,
// so callers must keep it out.
void ParameterValues::Entry::set (double plainValue)
{
    const auto& range = parameter->getNormalisableRange();
    value = (float) juce::jlimit ((double) range.start, (double) range.end, plainValue);

    // A parameter is set through its normalised value, which rounds. Keep what it would really take.
    value = parameter->convertFrom0to1 (getNormalised());
}

void ParameterValues::Entry::setNormalised (float normalised)
{
    // The default is a normalised value too, so both cases need the conversion to a plain one.
    set (parameter->convertFrom0to1 (std::isnan (normalised) ? parameter->getDefaultValue() : normalised));
}

float ParameterValues::Entry::getNormalised() const
{
    return parameter->convertTo0to1 (value);
}

ParameterValues ParameterValues::current (juce::AudioProcessorValueTreeState& tree)
{
    ParameterValues result;

    for (auto* parameter : tree.processor.getParameters())
    {
        // Parameters of other kinds have no range to convert with and are left out.
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            Entry entry { ranged, 0.0f };
            entry.setNormalised (ranged->getValue());
            result.entries.emplace (ranged->paramID, entry);
        }
    }

    return result;
}

ParameterValues ParameterValues::defaults (juce::AudioProcessorValueTreeState& tree)
{
    auto result = current (tree);

    for (auto& [id, entry] : result.entries)
        entry.setNormalised (entry.parameter->getDefaultValue());

    return result;
}

ParameterValues ParameterValues::with (const juce::XmlElement& state) const
{
    auto result = *this;

    for (const auto* child : state.getChildIterator())
    {
        // An ID that is not in the snapshot adds nothing, and a parameter that the state does not
        // list keeps its value. If one is listed twice, the last counts.
        const auto found = result.entries.find (child->getStringAttribute (idTag));

        if (! Xml::hasTag (child, parameterTag) || found == result.entries.end())
            continue;

        auto& entry = found->second;

        if (const auto number = Xml::getNumber (*child, valueTag))
            entry.set (*number);
        else
            entry.setNormalised (entry.parameter->getDefaultValue());
    }

    return result;
}

std::unique_ptr<juce::XmlElement> ParameterValues::toXml (const juce::Identifier& treeType) const
{
    auto state = std::make_unique<juce::XmlElement> (treeType);

    for (const auto& [id, entry] : entries)
    {
        auto* child = state->createNewChildElement (parameterTag);
        child->setAttribute (idTag, id);
        child->setAttribute (valueTag, (double) entry.value);
    }

    return state;
}

bool ParameterValues::matches (const ParameterValues& other) const
{
    constexpr auto tolerance = 1.0e-6f;

    const auto isClose = [] (const auto& a, const auto& b)
    { return std::abs (a.second.getNormalised() - b.second.getNormalised()) <= tolerance; };

    // Pairs the entries by position and does not compare IDs, so both snapshots must come from the
    // same tree. Comparing normalised values gives one tolerance for wide and narrow ranges alike.
    return std::ranges::equal (entries, other.entries, isClose);
}

void ParameterValues::apply() const
{
    // Parameters that already have their value are skipped, which spares the host needless
    // notifications.
    for (const auto& [id, entry] : entries)
        if (! juce::exactlyEqual (entry.parameter->getValue(), entry.getNormalised()))
            entry.parameter->setValueNotifyingHost (entry.getNormalised());
}

void ParameterValues::applyUndoably (juce::AudioProcessorValueTreeState& tree) const
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    for (const auto& [id, entry] : entries)
        tree.state.getChildWithProperty (idTag, id).setProperty (valueTag, entry.value, tree.undoManager);

    // The tree passes on only what it sees as a change, and it has not seen the latest automation.
    apply();
}
} // namespace Orvek_JUCE
