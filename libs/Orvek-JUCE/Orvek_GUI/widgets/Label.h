#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Orvek_JUCE
{
/** A one-line field that falls back on a given text if the user clears it. */
class Label : public juce::Label, private juce::Label::Listener
{
public:
    /** The justification is that of the text while it is being edited. */
    explicit Label (juce::Justification justificationWhileEditing = juce::Justification::centred);
    ~Label() override;

    juce::Justification editorJustification;

    /** What a blank edit brings back, and how listeners hear of it. The owner sets both when it fills the field. */
    juce::String previousText;
    juce::NotificationType restoreNotification = juce::dontSendNotification;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    void labelTextChanged (juce::Label*) override {}
    void editorHidden (juce::Label*, juce::TextEditor&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label)
};
} // namespace Orvek_JUCE
