#include "PluginEditor.h"

juce::AudioProcessorEditor* Tarvo::createEditor()
{
    return new AudioPluginAudioProcessorEditor (*this, *processorInfo);
}
