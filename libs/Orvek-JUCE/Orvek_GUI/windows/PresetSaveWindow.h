#pragma once

#include "../widgets/Label.h"
#include "../widgets/LabelNoEditable.h"
#include "FloatingWindow.h"

#include <Orvek_AudioPlugin_Utils.h>

namespace Orvek_JUCE
{
/** Asks for a name, an author, a category and a comment, and saves the current sound under them in
    the author's folder inside the user preset folder.

    It asks before it replaces a file. After a refusal or a failure it stays open with what was typed. */
class PresetSaveWindow : public FloatingWindow
{
public:
    /** Both must outlive the window. */
    PresetSaveWindow (Preset::PresetManager&, ComponentList* listToDisable);

    void paint (juce::Graphics& g) override { drawBlurredComponent (g); }
    void resized() override;

    /** Proposes the selected preset's details, but a fresh name in place of the default preset's. */
    void prepareToShow() override;

    /** Clearing the name or the author afterwards brings these back. The category may be left empty. */
    void setPresetInfo (const juce::String& name, const juce::String& author, const juce::String& category,
                        juce::String&& comment);

    /** Asks whether to replace the selected preset's sound by the current one, and does so. Call it
        after prepareToShow(), in place of opening the window. */
    void showOverWriteWarning();

    /** The owner styles these and adds them to the window. */
    Label presetNameField, categoryField, authorField;

    juce::TextEditor commentEditor { "Comment" };
    Preset::PresetManager& presetManager;

private:
    void styleCaption (juce::Label& caption);
    void showDetailsOf (const Preset::PresetFile&);
    juce::String getProposedAuthor (const Preset::PresetFile&) const;
    juce::File getFileForFields() const;

    void saveClicked();
    void refuseAuthor();
    void askToOverwrite (const juce::File& file, bool favourite);
    void saveAndClose (const juce::File& file, bool favourite);
    void resumeAfterMessage();

    LabelNoEditable presetNameCaption { "PRESET NAME", juce::Justification::bottomLeft };
    LabelNoEditable categoryCaption { "CATEGORY", juce::Justification::bottomLeft };
    LabelNoEditable authorCaption { "AUTHOR", juce::Justification::bottomLeft };
    LabelNoEditable commentCaption { "COMMENT", juce::Justification::bottomLeft };

    /** The left column, from the top. */
    const juce::Array<juce::Component*> layoutComponents { &presetNameCaption, &presetNameField, &authorCaption,
                                                           &authorField,       &categoryCaption, &categoryField };

    juce::ScopedMessageBox messageBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetSaveWindow)
};
} // namespace Orvek_JUCE
