/*
 * Applies the shared colours and behaviour to menus, padlocks, floating windows, preset fields and
 * combo boxes. The functions change the object they are given and keep no state of their own. The
 * combo box look builds on setMenuColours(), so its menu matches those of other looks that are
 * passed to it.
 */
#include "Styles.h"

#include "EditorIcons.h"

namespace styles
{
void setMenuColours (juce::LookAndFeel& lookAndFeel)
{
    // The default menu background becomes the text colour of the highlighted row, dark on light.
    // It is read before any colour is set, so the result holds even if the default look itself is
    // passed in.
    const auto slate = juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::PopupMenu::backgroundColourId);

    lookAndFeel.setColour (juce::PopupMenu::backgroundColourId, Orvek_JUCE::Colours::warmblack);
    lookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colours::whitesmoke);
    lookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId, slate);
}

void makePadlock (Orvek_JUCE::SVGButton& button)
{
    button.setSVG (icons::temp1, 0.6f);
    // All three colours are the same, so the padlock does not change its tint with the button's
    // state.
    button.setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::whitesmoke);
    button.setInterceptsMouseClicks (false, false);
}

void tintBackdrop (Orvek_JUCE::BlurredComponent& backdrop)
{
    // 0x26 is 38 of 255, a haze about 15 % opaque.
    backdrop.setColour (Orvek_JUCE::BlurredComponent::overlayColourId,
                        juce::Colours::grey.withAlpha (juce::uint8 { 0x26 }));
}

void styleFloatingWindow (Orvek_JUCE::FloatingWindow& window)
{
    tintBackdrop (window.backdrop);

    for (auto* button : { &window.saveButton, &window.cancelButton })
    {
        button->setColours (juce::Colours::transparentWhite, juce::Colours::darkgrey.withAlpha (juce::uint8 { 0x99 }),
                            juce::Colours::black, juce::Colours::whitesmoke);
        button->setColour (Orvek_JUCE::TextButton::outlineColourId, juce::Colours::whitesmoke);
        button->outlineThicknessDivisor = 40.0f;
    }
}

void stylePresetFields (Orvek_JUCE::PresetSaveWindow& window)
{
    for (auto* field : { &window.presetNameField, &window.categoryField, &window.authorField })
    {
        field->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        field->setColour (juce::Label::backgroundWhenEditingColourId,
                          juce::Colours::black.withAlpha (juce::uint8 { 0x99 }));
        field->setColour (juce::Label::outlineColourId, juce::Colours::whitesmoke);
        field->setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::whitesmoke);
        // A single click starts editing, a double click does not, and losing the focus keeps what
        // was typed.
        field->setEditable (true, false, false);
        field->setJustificationType (juce::Justification::centred);
        window.addAndMakeVisible (field);
    }

    // Unlike the fields, the comment editor is only coloured here and not added to the window.
    auto& comment = window.commentEditor;
    comment.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    comment.setColour (juce::TextEditor::textColourId, juce::Colours::whitesmoke);
    comment.setColour (juce::TextEditor::highlightColourId, juce::Colours::whitesmoke);
    comment.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::black);
    comment.setColour (juce::TextEditor::outlineColourId, juce::Colours::whitesmoke);
    comment.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::whitesmoke);
    comment.setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
}

OutlinedComboBox_LookAndFeel::OutlinedComboBox_LookAndFeel (juce::Colour outline)
{
    drawArrow = false;
    outlineThickness = 1.0f;
    fixedOutlineThickness = true;

    // Only the box is see-through; its menu gets a solid background from setMenuColours() below.
    setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::textColourId, juce::Colours::whitesmoke);
    setColour (juce::ComboBox::outlineColourId, outline);
    setColour (juce::PopupMenu::textColourId, juce::Colours::whitesmoke);
    setMenuColours (*this);
}
} // namespace styles
