#include "Label.h"

namespace Orvek_JUCE
{
Label::Label (juce::Justification justificationWhileEditing) : editorJustification (justificationWhileEditing)
{
    addListener (this);
}

Label::~Label()
{
    removeListener (this);
}

juce::TextEditor* Label::createEditorComponent()
{
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setJustification (editorJustification);
    textEditor->setMultiLine (false, false);
    return textEditor;
}

void Label::editorHidden (juce::Label* label, juce::TextEditor& textEditor)
{
    if (! textEditor.getText().containsNonWhitespaceChars())
        label->setText (previousText, restoreNotification);
}
} // namespace Orvek_JUCE
