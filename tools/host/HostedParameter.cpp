/*
 * Turns a number given as text into a position from 0 to 1, by way of the texts that the parameter
 * shows. set() looks at the text for position 0: with a digit in it the parameter is a quantity,
 * without one a list of choices. Both ways yield a text that the parameter itself converts back to
 * a position.
 */
#include "HostedParameter.h"

#include "Failure.h"

#include <optional>
#include <sstream>

namespace host
{
namespace
{
// The mask clears the sign bit of the hash, so -1 would become 2147483647. The comparison is
// between decimal texts, as JUCE hands out IDs as strings.
juce::AudioProcessorParameter& findParameter (juce::AudioPluginInstance& plugin, const juce::String& id)
{
    // VST3 identifies parameters by number, and JUCE's wrapper makes that number from the string ID.
    const juce::String number (id.hashCode() & 0x7fffffff);

    for (int index = 0; index < plugin.getParameters().size(); ++index)
        if (auto* parameter = plugin.getHostedParameter (index); parameter->getParameterID() == number)
            return *parameter;

    throw Failure ("no parameter has the ID " + id.quoted());
}

/** Empty unless the whole text is a number. */
std::optional<double> parseNumber (const juce::String& text)
{
    std::istringstream stream (text.toStdString());
    double number = 0.0;

    // Reaching the end of the text is part of the test: "-6" passes, "-6 dB" does not.
    return stream >> number && stream.eof() ? std::optional (number) : std::nullopt;
}
} // namespace

HostedParameter::HostedParameter (juce::AudioPluginInstance& plugin, const juce::String& parameterId)
    : id (parameterId),
      parameter (findParameter (plugin, parameterId))
{}

void HostedParameter::set (const juce::String& text)
{
    const auto showsNumbers = textAt (0.0f).containsAnyOf ("0123456789");
    parameter.setValue (parameter.getValueForText (showsNumbers ? quantityText (text) : choiceText (text)));
}

juce::String HostedParameter::textAt (float position) const
{
    constexpr auto maximumLength = 128;
    return parameter.getText (position, maximumLength);
}

juce::String HostedParameter::quantityText (const juce::String& text) const
{
    // getDoubleValue() reads the leading number and ignores a unit after it, so "-24 dB" counts as
    // -24.
    const auto lowest = textAt (0.0f).getDoubleValue();
    const auto highest = textAt (1.0f).getDoubleValue();

    if (const auto number = parseNumber (text); number && *number >= lowest && *number <= highest)
        return juce::String (*number);

    throw Failure (id + " takes a number from " + juce::String (lowest, 0) + " to " + juce::String (highest, 0)
                   + ", not " + text.quoted());
}

juce::String HostedParameter::choiceText (const juce::String& text) const
{
    // The wrapper does not tell how many positions a selector has, so turn it and see.
    constexpr auto sweepSteps = 100;
    juce::StringArray choices;

    // Texts are kept in the order of their first appearance. A switch that shows "Off" and then
    // "On" gives two choices, and 1 picks "On".
    for (int step = 0; step <= sweepSteps; ++step)
        choices.addIfNotAlreadyThere (textAt (static_cast<float> (step) / sweepSteps));

    // An empty optional equals no index, so words end in the Failure below, and so do fractions
    // such as 1.5.
    for (int index = 0; index < choices.size(); ++index)
        if (parseNumber (text) == index)
            return choices[index];

    throw Failure (id + " takes a whole number from 0 to " + juce::String (choices.size() - 1) + ", not "
                   + text.quoted());
}
} // namespace host
