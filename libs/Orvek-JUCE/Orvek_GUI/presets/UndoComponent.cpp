/*
 * Runs undo and redo through one shared click handler and enables each button by what the undo
 * manager can still do. The manager's change messages refresh the buttons when the history changes
 * elsewhere.
 */
#include "UndoComponent.h"

#include "../Icons.h"

namespace Orvek_JUCE
{
UndoComponent::UndoComponent (Preset::PresetManager& presets, juce::UndoManager& history)
    : presetManager (presets),
      undoManager (history)
{
    undoManager.addChangeListener (this);

    setUpButton (undoButton, icons::undoIcon, &juce::UndoManager::undo);
    setUpButton (redoButton, icons::redoIcon, &juce::UndoManager::redo);
    updateButtons();
}

UndoComponent::~UndoComponent()
{
    undoManager.removeChangeListener (this);
}

void UndoComponent::resized()
{
    auto area = getLocalBounds();
    undoButton.setBounds (area.removeFromLeft (getWidth() / 2));
    redoButton.setBounds (area);
}

void UndoComponent::setUpButton (SVGButton& button, const juce::String& icon, Step step)
{
    button.setSVG (icon, 0.45f);
    button.setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::darkgrey);
    addAndMakeVisible (button);

    button.onClick = [this, step]
    {
        // The history must be current before a step is taken from it, and the flag is set before
        // the step changes anything.
        presetManager.bringHistoryUpToDate();
        presetManager.checkingEquivalence = true;
        std::invoke (step, undoManager);
        // The undo manager's change message arrives later; this updates the buttons at once.
        updateButtons();
    };
}

void UndoComponent::updateButtons()
{
    undoButton.setEnabled (undoManager.canUndo());
    redoButton.setEnabled (undoManager.canRedo());
}
} // namespace Orvek_JUCE
