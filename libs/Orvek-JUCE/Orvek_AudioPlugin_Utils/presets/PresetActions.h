#pragma once

// The preset manager's private undoable actions. A load is one transaction: a PresetSwitcher, then
// the changes to the parameters between two AddOrRemovePrameterChangeListeners.

#include "PresetManager.h"

namespace Orvek_JUCE::Preset
{
/** Trades the manager's preset and dirty flag for its own, so doing and undoing are the same. */
class PresetManager::PresetSwitcher final : public juce::UndoableAction
{
public:
    PresetSwitcher (PresetManager& owner, Selection next, bool nextDirty)
        : manager (owner),
          selection (std::move (next)),
          dirty (nextDirty)
    {}

    bool perform() override
    {
        manager.swapSelection (selection, dirty);

        // The load itself tells the listeners, once the parameters have changed too.
        if (std::exchange (hasRun, true))
            manager.announce (dirtyChanged | selectionChanged);

        return true;
    }

    bool undo() override { return perform(); }
    int getSizeInUnits() override { return 500; }

private:
    PresetManager& manager;
    Selection selection;
    bool dirty;
    bool hasRun = false;
};

/** A pair of these keeps the changes between them from marking the preset dirty, whichever way
    the transaction is played. */
class PresetManager::AddOrRemovePrameterChangeListener final : public juce::UndoableAction
{
public:
    AddOrRemovePrameterChangeListener (PresetManager& owner, bool removesWhenPerformed)
        : manager (owner),
          removes (removesWhenPerformed)
    {}

    bool perform() override { return AddOrRemoveListener (! removes); }
    bool undo() override { return AddOrRemoveListener (removes); }

private:
    bool AddOrRemoveListener (bool add)
    {
        manager.setListening (add);
        return true;
    }

    PresetManager& manager;
    const bool removes;
};
} // namespace Orvek_JUCE::Preset
