#pragma once

#include "../widgets/Component.h"
#include "../widgets/SVGButton.h"

#include <Orvek_AudioPlugin_Utils.h>

namespace Orvek_JUCE
{
/** The undo and redo buttons, each enabled while it has something to do.

    Undoing the edits made since a preset was loaded also makes that preset clean again. */
class UndoComponent : public Component, private juce::ChangeListener
{
public:
    /** Both must outlive the component. */
    UndoComponent (Preset::PresetManager&, juce::UndoManager&);
    ~UndoComponent() override;

    void resized() override;

private:
    using Step = bool (juce::UndoManager::*)();

    void setUpButton (SVGButton& button, const juce::String& icon, Step step);
    void updateButtons();
    void changeListenerCallback (juce::ChangeBroadcaster*) override { updateButtons(); }

    Preset::PresetManager& presetManager;
    juce::UndoManager& undoManager;
    SVGButton undoButton { "undoButton" }, redoButton { "redoButton" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UndoComponent)
};
} // namespace Orvek_JUCE
