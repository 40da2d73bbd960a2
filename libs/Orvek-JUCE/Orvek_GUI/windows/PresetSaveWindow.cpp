/*
 * Fills the fields from the selected preset, then saves the current sound under what they hold.
 * prepareToShow() comes first and blocks the component list; after it the owner either opens the
 * window or calls showOverWriteWarning(). Both routes can reach askToOverwrite() and
 * saveAndClose(), and a message that does not lead to a save ends in resumeAfterMessage(). The
 * window is disabled while a message is up.
 */
#include "PresetSaveWindow.h"

#include "../helpers/Captions.h"
#include "../helpers/Layout.h"
#include "Dialogs.h"

namespace Orvek_JUCE
{
namespace
{
// An empty textIfCleared lets a field stay empty, as the category needs; the name and the author
// pass their own text instead.
void fillField (Label& field, const juce::String& text, const juce::String& textIfCleared)
{
    field.previousText = textIfCleared;
    field.restoreNotification = juce::dontSendNotification;
    field.setText (text, juce::dontSendNotification);
}
} // namespace

PresetSaveWindow::PresetSaveWindow (Preset::PresetManager& manager, ComponentList* listToDisable)
    : FloatingWindow (listToDisable),
      presetManager (manager)
{
    saveButton.onClick = [this] { saveClicked(); };

    commentEditor.setMultiLine (true, true);
    commentEditor.setReturnKeyStartsNewLine (true);
    addAndMakeVisible (commentEditor);

    // Left to itself, Tab would go along the rows.
    for (int order = 1; auto* field : std::array<juce::Component*, 4> { &presetNameField, &authorField, &categoryField,
                                                                        &commentEditor })
        field->setExplicitFocusOrder (order++);

    for (auto* caption : { &presetNameCaption, &categoryCaption, &authorCaption, &commentCaption })
        styleCaption (*caption);
}

void PresetSaveWindow::styleCaption (juce::Label& caption)
{
    helper_functions::setCaptionColours (caption);
    caption.setFont (caption.getFont().boldened());
    addAndMakeVisible (caption);
}

void PresetSaveWindow::resized()
{
    layOutBackdropAndButtons();

    const auto half = getWidth() / 2;
    const auto top = getHeight() / 10;
    // At height 500 this leaves 50 above, 100 for the buttons and 350 / 6 = 58 for each row; the 2
    // pixels left over stay unused.
    const auto rowHeight = (getHeight() - top - getHeight() / 5) / layoutComponents.size();
    const juce::Rectangle firstRow (0, top, half, rowHeight);

    for (int row = 0; row < layoutComponents.size(); ++row)
        layoutComponents[row]->setBounds (layout::centredFraction (firstRow, 0.75f).translated (0, row * rowHeight));

    commentCaption.setBounds (layout::centredFraction (firstRow, 0.75f, 0.9f).translated (half, 0));
    // Spans the rows from the name field to the category field, so the left column must be placed
    // first.
    commentEditor.setBounds (presetNameField.getBounds().withBottom (categoryField.getBottom()).translated (half, 0));

    // The comment's caption is the taller of the two in the first row, and both texts rest on the bottom.
    const auto overhang = commentCaption.getBottom() - presetNameCaption.getBottom();
    // Starts from the name caption's border, which stays the same here; starting from the comment
    // caption's own would add the overhang again at each resize.
    auto border = presetNameCaption.getBorderSize();
    border.setBottom (border.getBottom() + overhang);
    commentCaption.setBorderSize (border);

    for (auto* caption : { &presetNameCaption, &categoryCaption, &authorCaption, &commentCaption })
        caption->setFont (juce::FontOptions (0.3f * (float) rowHeight, juce::Font::bold));
}

//==============================================================================
void PresetSaveWindow::prepareToShow()
{
    commentEditor.clear();

    const auto selected = presetManager.getSelectedPreset();
    const auto* defaultPreset = presetManager.getDefaultPreset();

    // The default preset may be missing, so it is tested before it is dereferenced. A selection
    // equivalent to it proposes neither a category nor a comment.
    if (selected == nullptr)
        setPresetInfo (presetManager.defaultName, presetManager.defaultVendor, {}, {});
    else if (defaultPreset != nullptr && selected->isEquivalentTo (*defaultPreset))
        setPresetInfo (presetManager.defaultName, getProposedAuthor (*selected), {}, {});
    else
        showDetailsOf (*selected);

    // The list now stays blocked until the closing fade ends or resumeAfterMessage() finds the
    // window hidden, so preparing must be followed by one of the two routes.
    componentsToDisable->setBlocked (true);
}

void PresetSaveWindow::setPresetInfo (const juce::String& name, const juce::String& author,
                                      const juce::String& category, juce::String&& comment)
{
    fillField (presetNameField, name, name);
    fillField (authorField, author, author);
    fillField (categoryField, category, {});
    commentEditor.setText (comment, false);
}

void PresetSaveWindow::showDetailsOf (const Preset::PresetFile& preset)
{
    setPresetInfo (preset.name, getProposedAuthor (preset), preset.category, preset.getComment());
}

juce::String PresetSaveWindow::getProposedAuthor (const Preset::PresetFile& preset) const
{
    // saveClicked() refuses a reserved vendor, so the default one is proposed in its place.
    return Preset::PresetManager::isReservedVendor (preset.vendor) ? presetManager.defaultVendor : preset.vendor;
}

juce::File PresetSaveWindow::getFileForFields() const
{
    return presetManager.userPresetFolder.getChildFile (Files::toLegalName (authorField.getText()))
        .getChildFile (Files::toLegalName (presetNameField.getText(), "." + presetManager.pluginName));
}

//==============================================================================
void PresetSaveWindow::saveClicked()
{
    const auto file = getFileForFields();

    // The author is checked first, so a reserved name is refused whether or not the file exists.
    // Overwriting keeps the favourite mark of the file on disk; a new file starts without one.
    if (Preset::PresetManager::isReservedVendor (authorField.getText()))
        refuseAuthor();
    else if (file.existsAsFile())
        askToOverwrite (file, Preset::PresetFile (file).favourite);
    else
        saveAndClose (file, false);
}

void PresetSaveWindow::showOverWriteWarning()
{
    const auto selected = presetManager.getSelectedPreset();

    if (selected == nullptr)
    {
        // prepareToShow() has already blocked the list; with the window hidden, this unblocks it.
        resumeAfterMessage();
        return;
    }

    // What prepareToShow() proposes for the default preset would rename it and drop its comment.
    showDetailsOf (*selected);
    // A preset without a file of its own is saved where the fields point, which is why they are
    // filled first.
    askToOverwrite (selected->file != juce::File() ? selected->file : getFileForFields(), selected->favourite);
}

void PresetSaveWindow::refuseAuthor()
{
    setEnabled (false);
    // The box is held in a member because a juce::ScopedMessageBox closes its message when it is
    // destroyed.
    messageBox = dialogs::warn ("Invalid Author's Name",
                                "This Author's name can't be used since it is used as a Factory name.\n"
                                "Please try another name",
                                this,
                                [this]
                                {
                                    fillField (authorField, presetManager.defaultVendor, presetManager.defaultVendor);
                                    resumeAfterMessage();
                                });
}

void PresetSaveWindow::askToOverwrite (const juce::File& file, bool favourite)
{
    // Captures copies of the file and the mark, since the answer can come after the caller's local
    // variables are gone.
    const auto onAnswered = [this, file, favourite] (bool confirmed)
    {
        if (confirmed)
            saveAndClose (file, favourite);
        else
            resumeAfterMessage();
    };

    setEnabled (false);
    messageBox = dialogs::ask ("Overwrtie Warning", "There is a same name file. Are you sure you want to overwrite it?",
                               this, onAnswered);
}

void PresetSaveWindow::saveAndClose (const juce::File& file, bool favourite)
{
    const auto saved = presetManager.savePreset (presetNameField.getText(), authorField.getText(),
                                                 categoryField.getText(), favourite, file, commentEditor.getText());
    setEnabled (false);

    if (saved)
        windowOpenOrClose (false);
    else
        messageBox = dialogs::reportSaveFailure (this, [this] { resumeAfterMessage(); });
}

void PresetSaveWindow::resumeAfterMessage()
{
    // If the window is open, the list stays blocked and the typed text is kept for another try.
    setEnabled (true);

    // A window that was prepared but never opened has no closing fade to do this.
    if (! isVisible())
        componentsToDisable->setBlocked (false);
}
} // namespace Orvek_JUCE
