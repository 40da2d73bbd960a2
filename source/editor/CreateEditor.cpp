#include <Tarvo.h>

juce::AudioProcessorEditor* Tarvo::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
