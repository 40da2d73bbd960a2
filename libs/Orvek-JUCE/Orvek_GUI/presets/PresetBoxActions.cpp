// What the preset box's buttons and menu items do. The host may change the selected preset while
// the menu is open, so none of them counts on the conditions under which it was offered.

#include "PresetBox.h"

#include "../windows/Dialogs.h"

namespace Orvek_JUCE
{
using Preset::PresetFile;

// Takes presets from the menu and the file chooser. One without a state gives a message and leaves
// the manager untouched. failureMessage owns the open message box, so a new failure replaces the
// last.
void PresetBox::loadPresetSafe (std::unique_ptr<PresetFile> preset)
{
    if (preset != nullptr && preset->state != nullptr)
        presetManager.loadPresetSafe (std::move (preset));
    else
        failureMessage = dialogs::warn ("Preset Load Failure", "Unable to load preset", nullptr);
}

void PresetBox::stepThroughPresets (bool forward)
{
    const auto& presets = presetManager.getPresets();
    const auto count = (int) presets.size();

    if (count == 0)
        return;

    // With nothing selected, forward begins at the first preset and back at the last: 0 or 4 of
    // five.
    auto target = forward ? 0 : count - 1;

    if (const auto selected = presetManager.getSelectedPreset())
    {
        if (count == 1)
            return;

        // Wraps at both ends: of five presets, back from 0 gives -1 and so 4, forward from 4 gives
        // 5 and so 0. The result is looked up as a key, so the keys must run from 0 to count - 1
        // without a gap.
        target = juce::negativeAwareModulo (presetManager.getIndexForPreset (*selected) + (forward ? 1 : -1), count);
    }

    // A file is read afresh; a factory preset has none.
    const auto& stored = presets.at (target);
    // loadPresetSafe() takes ownership, so it gets an object of its own and the stored preset
    // stays in the list.
    presetManager.loadPresetSafe (stored.file != juce::File() ? std::make_unique<PresetFile> (stored.file)
                                                              : std::make_unique<PresetFile> (stored));
}

void PresetBox::storeFavourite()
{
    if (presetManager.getSelectedPreset() == nullptr)
    {
        // The click has already flipped the heart, but there is no preset to mark.
        favoriteButton.setToggleState (false, juce::dontSendNotification);
    }
    else if (! presetManager.setFavourite (favoriteButton.getToggleState()))
    {
        presetListUpdated(); // puts the heart back
        failureMessage = dialogs::reportSaveFailure (getTopLevelComponent());
    }
}

void PresetBox::openSaveWindow()
{
    presetSaveWindow.prepareToShow();
    presetSaveWindow.windowOpenOrClose (true);
}

void PresetBox::saveAsDefault()
{
    if (! settingManager.saveSelectedPresetAsDefault())
        failureMessage = dialogs::reportSaveFailure (getTopLevelComponent());
}

void PresetBox::overwritePreset()
{
    presetSaveWindow.prepareToShow();
    presetSaveWindow.showOverWriteWarning();
}

void PresetBox::deletePreset()
{
    const auto selected = presetManager.getSelectedPreset();

    if (selected == nullptr)
        return;

    // The file that was asked about, whatever is selected by the time of the answer.
    const auto onAnswered = [this, file = selected->file] (bool confirmed)
    {
        if (confirmed)
            presetManager.deletePreset (file);

        presetSaveWindow.componentsToDisable->setBlocked (false);
    };

    // Blocked before the question goes up and freed by either answer. The question is
    // asynchronous, so this method returns while it is still open; deleteQuestion holds it and
    // closes it if the box is destroyed.
    presetSaveWindow.componentsToDisable->setBlocked (true);
    deleteQuestion = dialogs::ask ("Delete Warning", "Are you sure you want to delete this file?",
                                   getTopLevelComponent(), onAnswered);
}

void PresetBox::resetPreset()
{
    if (const auto selected = presetManager.getSelectedPreset())
        presetManager.loadPresetSafe (std::make_unique<PresetFile> (selected->file));
}

void PresetBox::copyPreset()
{
    // Without any text the clipboard keeps what it had.
    if (const auto text = Preset::createClipboardText (presetManager); text.isNotEmpty())
        juce::SystemClipboard::copyTextToClipboard (text);
}

void PresetBox::pastePreset()
{
    Preset::loadClipboardText (presetManager, juce::SystemClipboard::getTextFromClipboard());
}

void PresetBox::choosePresetFile()
{
    constexpr auto useNativeDialog = true, treatPackagesAsFolders = false;

    // launchAsync() returns at once, so the chooser lives in a member; a local one would be
    // destroyed with its dialog still open. A plugin name of "Synth" gives the filter "*.Synth".
    fileChooser = std::make_unique<juce::FileChooser> ("Load Preset", presetManager.userPresetFolder,
                                                       "*." + presetManager.pluginName, useNativeDialog,
                                                       treatPackagesAsFolders, getTopLevelComponent());

    fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [this] (const juce::FileChooser& closed)
                              {
                                  // Cancelling gives no results and loads nothing.
                                  if (! closed.getResults().isEmpty())
                                      loadPresetSafe (std::make_unique<PresetFile> (closed.getResult()));
                              });

    // Where the system has no chooser, JUCE puts its own into our window, however small that is.
    for (auto* child : getTopLevelComponent()->getChildren())
        if (auto* builtIn = dynamic_cast<juce::FileChooserDialogBox*> (child))
            builtIn->setBounds (builtIn->getBounds().constrainedWithin (getTopLevelComponent()->getLocalBounds()));
}

void PresetBox::rescanPresets()
{
    // No refresh here: the box is rebuilt when the manager reports a change to the watcher.
    presetManager.loadPresetsFromFolder();
}

void PresetBox::chooseUserPresetFolder()
{
    // Shares its member with choosePresetFile(), so opening one chooser discards the other. The
    // callback refreshes the box directly, without waiting for a report.
    fileChooser = dialogs::addPresetFolder (settingManager, [this] { presetListUpdated(); });
}
} // namespace Orvek_JUCE
