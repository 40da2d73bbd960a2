// The selected preset, the dirty flag and the listeners. The stored presets and their files are in
// PresetManagerLibrary.cpp.

#include "PresetManager.h"

#include "../Product.h"
#include "../io/Xml.h"
#include "PresetActions.h"

namespace Orvek_JUCE::Preset
{
namespace
{
constexpr int newsPollRateHz = 20;

/** Only then may a thread touch the tree, the undo manager or the listeners. Takes no lock. */
bool isMessageManagerLocked()
{
    return juce::MessageManager::existsAndIsLockedByCurrentThread();
}

template <typename Function>
void forEachParameter (juce::AudioProcessorValueTreeState& tree, Function&& function)
{
    for (auto* parameter : tree.processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            function (*ranged);
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parameters, std::vector<PresetFile> factory,
                              const juce::String& name, const juce::StringArray& plugins, FirstScan firstScan)
    : valueTreeState (parameters),
      treeType (parameters.state.getType()),
      pluginName (name),
      userPresetFolder (Product::getDataFolder (name)),
      presetFolders (userPresetFolder.getFullPathName()),
      acceptablePlugins (plugins),
      factoryPresets (std::move (factory))
{
    userPresetFolder.createDirectory();

    forEachParameter (valueTreeState,
                      [this] (auto& parameter)
                      {
                          valueTreeState.addParameterListener (parameter.paramID, this);

                          // The tree's first report of a parameter allocates, and is made even if nothing
                          // has changed. Have it now, rather than on the audio thread.
                          parameter.sendValueChangedMessageToListeners (parameter.getValue());
                      });

    if (firstScan == FirstScan::now)
        loadPresetsFromFolder();

    clearUndoHistory();

    // Polled, because posting a message from the audio thread could block it.
    startTimerHz (newsPollRateHz);
}

PresetManager::~PresetManager()
{
    stopTimer();
    forEachParameter (valueTreeState,
                      [this] (auto& parameter) { valueTreeState.removeParameterListener (parameter.paramID, this); });
}

//==============================================================================
std::shared_ptr<const PresetFile> PresetManager::getSelectedPreset() const
{
    const juce::ScopedLock scope (lock);
    return isSelected ? current.preset : nullptr;
}

PresetManager::Selection PresetManager::getSelection() const
{
    const juce::ScopedLock scope (lock);
    return isSelected ? current : Selection();
}

PresetManager::Selection PresetManager::makeSelection (std::unique_ptr<PresetFile> preset,
                                                       const ParameterValues& appliedValues) const
{
    auto selection =
        preset != nullptr && preset->state != nullptr ? Selection { std::move (preset), {} } : getSelection();
    selection.cleanValues = appliedValues;
    return selection;
}

void PresetManager::swapSelection (Selection& other, bool& otherDirty)
{
    const juce::ScopedLock scope (lock);
    std::swap (current, other);
    isSelected = current.preset != nullptr;
    otherDirty = dirty.exchange (otherDirty);
}

//==============================================================================
void PresetManager::loadPresetSafe (std::unique_ptr<PresetFile> preset)
{
    if (preset == nullptr || preset->state == nullptr)
        return;

    const auto* state = preset->state.get();
    loadPresetState (state, std::move (preset), false);
    refreshHostDisplay();
}

void PresetManager::loadPresetState (const juce::XmlElement* state, std::unique_ptr<PresetFile> preset, bool markDirty)
{
    auto values = ParameterValues::current (valueTreeState);

    if (state != nullptr)
        values = values.with (*state);

    auto selection = makeSelection (std::move (preset), values);

    if (valueTreeState.undoManager != nullptr && isMessageManagerLocked())
        switchUndoably (std::move (selection), markDirty, values);
    else
        switchDirectly (std::move (selection), markDirty, values);

    announce (dirtyChanged | selectionChanged);
}

void PresetManager::loadDefaultPreset()
{
    if (auto preset = findDefaultPreset())
    {
        loadPresetSafe (std::move (preset));
        return;
    }

    const auto defaults = ParameterValues::defaults (valueTreeState);
    switchDirectly (makeSelection (nullptr, defaults), false, defaults);
    announce (dirtyChanged);
}

void PresetManager::switchUndoably (Selection selection, bool markDirty, const ParameterValues& values)
{
    bringHistoryUpToDate();

    auto& undoManager = *valueTreeState.undoManager;
    undoManager.beginNewTransaction();
    undoManager.perform (new PresetSwitcher (*this, std::move (selection), markDirty));
    undoManager.perform (new AddOrRemovePrameterChangeListener (*this, true));
    values.applyUndoably (valueTreeState);
    undoManager.perform (new AddOrRemovePrameterChangeListener (*this, false));
    markDirtyUnlessAsLoaded();
}

void PresetManager::switchDirectly (Selection selection, bool markDirty, const ParameterValues& values)
{
    setListening (false);
    swapSelection (selection, markDirty);
    values.apply();
    setListening (true);
    markDirtyUnlessAsLoaded();
}

void PresetManager::markDirtyUnlessAsLoaded()
{
    {
        // Loads on two threads, or automation during a load, can leave values that no load applied.
        // Under the lock, the last of overlapping loads sees what all of them have left behind.
        const juce::ScopedLock scope (lock);

        if (! isSelected || dirty || current.cleanValues.matches (ParameterValues::current (valueTreeState)))
            return;

        dirty = true;
    }

    announce (dirtyChanged);
}

void PresetManager::refreshHostDisplay()
{
    auto& processor = valueTreeState.processor;

    if (processor.wrapperType != juce::AudioProcessor::wrapperType_VST3)
        processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withProgramChanged (true));
}

//==============================================================================
std::unique_ptr<juce::XmlElement> PresetManager::saveXMLState (const ParameterValues& savedValues) const
{
    const juce::ScopedLock scope (lock);

    if (! isSelected)
        return nullptr;

    const auto isDirty = dirty || ! current.cleanValues.matches (savedValues);
    auto element = std::make_unique<juce::XmlElement> (presetStateTag);
    element->setAttribute (presetDirtyTag, isDirty ? 1 : 0);
    element->addChildElement (current.preset->toXML().release());
    return element;
}

std::unique_ptr<juce::XmlElement> PresetManager::saveParameterState() const
{
    return ParameterValues::current (valueTreeState).toXml (treeType);
}

void PresetManager::restoreState (const juce::XmlElement* presetState, const juce::XmlElement& parameterState)
{
    std::unique_ptr<PresetFile> preset;
    auto markDirty = false;

    if (Xml::hasTag (presetState, presetStateTag))
    {
        if (const auto* element = Xml::findChild (*presetState, PresetFile::presetTag))
            preset = std::make_unique<PresetFile> (element);

        markDirty = Xml::getInteger (*presetState, presetDirtyTag) != 0;
    }
    else
    {
        preset = findDefaultPreset();
    }

    // The preset's own values are never applied: they would be heard for a moment.
    const auto selectsPreset = preset != nullptr;
    const auto values = ParameterValues::defaults (valueTreeState).with (parameterState);
    switchDirectly (makeSelection (std::move (preset), values), markDirty, values);

    clearUndoHistory();
    announce (selectsPreset ? dirtyChanged | selectionChanged : dirtyChanged);

    if (selectsPreset)
        refreshHostDisplay();
}

void PresetManager::clearUndoHistory()
{
    historyIsStale = true;

    if (isMessageManagerLocked())
        bringHistoryUpToDate();
}

void PresetManager::bringHistoryUpToDate()
{
    // An edit takes up to half a second to reach the history by itself, and would otherwise be
    // undone after the step before it, or outlive the emptying. Copying the state enters it now.
    valueTreeState.copyState();

    if (historyIsStale.exchange (false) && valueTreeState.undoManager != nullptr)
        valueTreeState.undoManager->clearUndoHistory();
}

//==============================================================================
void PresetManager::parameterChanged (const juce::String&, float)
{
    if (loadsInProgress > 0 || ! isSelected)
        return;

    if (! dirty.exchange (true))
    {
        announce (dirtyChanged);
    }
    else if (isMessageManagerLocked() && hasReturnedToPreset())
    {
        dirty = false;
        announce (dirtyChanged);
    }
}

bool PresetManager::hasReturnedToPreset()
{
    // One undo may change several parameters, and only the last of them completes the way back.
    const auto* undoManager = valueTreeState.undoManager;
    const auto isUndoing = undoManager != nullptr && undoManager->isPerformingUndoRedo();

    return (std::exchange (checkingEquivalence, false) || isUndoing)
           && getSelection().cleanValues.matches (ParameterValues::current (valueTreeState));
}

void PresetManager::setListening (bool shouldListen)
{
    // A count, as loads on two threads may overlap. Leaving the tree's listeners would take locks
    // that the audio thread needs.
    loadsInProgress += shouldListen ? -1 : 1;
}

void PresetManager::announce (unsigned news)
{
    if (! isMessageManagerLocked())
    {
        pendingNews |= news;
        return;
    }

    if ((news & listChanged) != 0)
        listeners.call (&Listener::presetListUpdated);

    if ((news & dirtyChanged) != 0)
        listeners.call (&Listener::presetDirtyStatusChanged);

    if ((news & selectionChanged) != 0)
        listeners.call (&Listener::selectedPresetChanged);
}

void PresetManager::timerCallback()
{
    if (historyIsStale)
        bringHistoryUpToDate();

    announce (pendingNews.exchange (0));
}
} // namespace Orvek_JUCE::Preset
