/*
 * Builds the objects that the processor shares with its editor, and leaves saving and restoring to
 * pluginState. The order in the constructor matters: pluginState is built from the preset manager
 * and from the mode in processorInfo, so both must exist before it.
 */
#include "Tarvo.h"

#include <BinaryData.h>

using namespace Orvek_JUCE;

Tarvo::Tarvo()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    processorInfo = std::make_unique<ProcessorInfo> (valueTreeState, inputLevels, outputLevels);
    loadPresetsAndSettings();
    pluginState = std::make_unique<PluginState::PluginState> (*presetManager, *processorInfo->mode);
    // Comes after the presets, because it takes the current levels as the start of the first gain
    // ramps.
    connectAudioToParameters();
}

void Tarvo::loadPresetsAndSettings()
{
    using namespace Preset;

    PresetFile factoryPreset (BinaryData::INIT_Tarvo, BinaryData::INIT_TarvoSize);

    presetManager = std::make_unique<PresetManager> (valueTreeState, std::vector { factoryPreset }, Product::family,
                                                     juce::StringArray { Product::edition, Product::family },
                                                     PresetManager::FirstScan::later);
    guiResizeManager = std::make_unique<GuiResizeManager>();
    settingManager = std::make_unique<SettingManager> (presetManager.get(), guiResizeManager.get());
    settingManager->loadSetting();

    // With no default preset after the settings are loaded, the built-in one takes its place.
    if (presetManager->getDefaultPreset() == nullptr)
    {
        // The list above holds its own copy, so this one can be moved from.
        presetManager->setDefaultPreset (std::move (factoryPreset));
        presetManager->loadDefaultPreset();
    }

    presetManager->clearUndoHistory();
}

bool Tarvo::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();

    // Mono into stereo is refused, and so is a disabled input, whose empty set equals neither
    // layout.
    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layout.getMainInputChannelSet() == output;
}

void Tarvo::getStateInformation (juce::MemoryBlock& destination)
{
    pluginState->save (destination);
}

void Tarvo::setStateInformation (const void* data, int sizeInBytes)
{
    pluginState->restore (data, sizeInBytes);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Tarvo;
}
