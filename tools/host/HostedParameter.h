#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
/** Sets a parameter of a hosted VST3 in its own units, although VST3 carries only values from
    0 to 1: the units are learnt from the texts that the plug-in shows. */
class HostedParameter
{
public:
    /** Throws a Failure if the plug-in has no parameter with this string ID. */
    HostedParameter (juce::AudioPluginInstance&, const juce::String& parameterId);

    /** Takes a number; a switch or a selector counts its positions from 0.
        Throws a Failure if the text is no value of this parameter. */
    void set (const juce::String& text);

private:
    juce::String textAt (float position) const;
    juce::String quantityText (const juce::String& text) const;
    juce::String choiceText (const juce::String& text) const;

    juce::String id;
    juce::AudioProcessorParameter& parameter;
};
} // namespace host
