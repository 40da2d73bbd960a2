/*
 * Loads the plug-in bundle and drives it as a host does, through its state, its parameters and its
 * audio blocks. The constructor leaves a loaded instance or throws, so the other methods use the
 * pointer unchecked. prepare() has to come before process(), which cuts the audio by the
 * instance's block size. render() does both for a whole clip and then releases the plug-in's
 * resources.
 */
#include "HostedPlugin.h"

#include "Failure.h"
#include "HostedParameter.h"

namespace host
{
namespace
{
// Never returns null, so callers can use the document at once.
std::unique_ptr<juce::XmlElement> unwrap (const juce::MemoryBlock& state)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));

    if (xml == nullptr)
        throw Failure ("the plug-in's state is unreadable");

    return xml;
}

juce::MemoryBlock wrap (const juce::XmlElement& xml)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (xml, state);
    return state;
}
} // namespace

HostedPlugin::HostedPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle().getFullPathName());

    // A bundle without a plug-in and a plug-in that fails to start both leave the pointer null, so
    // one test covers them.
    if (! descriptions.isEmpty())
        plugin = format.createInstanceFromDescription (*descriptions.getFirst(), 44100.0, defaultBlockSize);

    if (plugin == nullptr)
        throw Failure ("cannot load " + bundle().getFullPathName());
}

void HostedPlugin::set (const juce::String& parameterId, const juce::String& value)
{
    HostedParameter (*plugin, parameterId).set (value);
}

// Opens two layers, the host's document and the plug-in's document inside it, changes one
// attribute and packs both again in reverse order. The rest of the state goes back as it was read.
void HostedPlugin::setQuality (int mode)
{
    // The mode is no parameter: a host can reach it only in the plug-in's state, which JUCE
    // keeps as Base64 inside a document of its own.
    const juce::StringRef componentTag ("IComponent");

    juce::MemoryBlock componentState;
    const auto hostDocument = unwrap (getState());
    componentState.fromBase64Encoding (hostDocument->getChildElementAllSubText (componentTag, {}));

    const auto pluginDocument = unwrap (componentState);
    pluginDocument->setAttribute ("audio_quality", mode);

    // A host document without this child has already failed in unwrap(), so the pointer is not
    // null.
    auto* component = hostDocument->getChildByName (componentTag);
    // addTextElement() appends, so without this the new Base64 text would follow the old one.
    component->deleteAllTextElements();
    component->addTextElement (wrap (*pluginDocument).toBase64Encoding());
    setState (wrap (*hostDocument));
}

juce::MemoryBlock HostedPlugin::getState()
{
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    return state;
}

void HostedPlugin::setState (const juce::MemoryBlock& state)
{
    plugin->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

void HostedPlugin::prepare (int numChannels, double sampleRate, int blockSize)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // The channel layout may change only while the plug-in is not prepared, hence the release
    // before it and prepareToPlay() after it.
    plugin->releaseResources();

    if (! plugin->setBusesLayout ({ { channels }, { channels } }))
        throw Failure ("the plug-in refuses " + channels.getDescription() + " audio");

    plugin->prepareToPlay (sampleRate, blockSize);
}

void HostedPlugin::process (juce::AudioBuffer<float>& audio)
{
    juce::MidiBuffer noMidi;

    // With blocks of 512, a buffer of 1200 samples is processed as 512, 512 and 176. Each block
    // points into the caller's memory, so nothing is copied back.
    for (int start = 0; start < audio.getNumSamples(); start += plugin->getBlockSize())
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (plugin->getBlockSize(), audio.getNumSamples() - start));
        plugin->processBlock (block, noMidi);
    }
}

// The clip comes by value, so the caller's own audio stays unprocessed.
Clip HostedPlugin::render (Clip clip)
{
    prepare (clip.audio.getNumChannels(), clip.sampleRate);

    // The plug-in fades in and ramps to its settings over one block. In a workstation that is
    // over before the transport starts; here it would bend the start of the clip.
    juce::AudioBuffer<float> silence (clip.audio.getNumChannels(), defaultBlockSize);
    // A new AudioBuffer holds undefined samples until it is cleared.
    silence.clear();
    process (silence);

    process (clip.audio);
    plugin->releaseResources();
    return clip;
}
} // namespace host
