/*
 * Checks the preset menu: how it sorts presets, which commands it offers and what each command
 * does to the sound, the files and the settings. The structure is compared as a line of text made
 * by outline, and commands are mostly run by name through choose, without opening a menu. Commands
 * that ask something leave a dialog open, which answer or pick then closes, returning its text for
 * comparison. Most expectations rest on the stored tone of 0.25 against an edited 0.75.
 */
#include "TestEditor.h"

using namespace test;
using testing::ElementsAre;

namespace
{
/** A menu on one line: "[...]" is a sub-menu, "-" a separator, and a number an item's ID. */
juce::String outline (const juce::PopupMenu& menu)
{
    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();

        if (item.isSeparator)
            entries.add ("-");
        else if (item.subMenu != nullptr)
            entries.add (item.text + " [" + outline (*item.subMenu) + "]");
        else
            entries.add (item.text + " " + juce::String (item.itemID));
    }

    return entries.joinIntoString (", ");
}

struct PresetMenu : EditorTest
{
    juce::String menu() const { return outline (*comboBox().getRootMenu()); }
    // The presets end with a sub-menu and a separator, and the commands have no sub-menus, so the
    // last "], -, " marks where they begin: "Favorite [], -, Save As 2" yields "Save As 2".
    juce::String commands() const { return menu().fromLastOccurrenceOf ("], -, ", false, false); }

    /** Opens the real menu, and returns its window. */
    juce::Component* popUp() const
    {
        // Returns while the menu is still open; its window is modal, which is how the next line
        // finds it.
        comboBox().showPopup();
        return juce::Component::getCurrentlyModalComponent();
    }

    /** Selects an edited preset that has no file, as the host's project may hold one. */
    void selectPresetWithoutFile()
    {
        const auto xml = juce::parseXML (presetText ("Stray"));
        pedal.presets().loadPresetSafe (std::make_unique<Orvek_JUCE::Preset::PresetFile> (xml.get()));
        pedal.set ("tone", 0.75f);
    }
};

TEST_F (PresetMenu, SortsPresetsByVendorByCategoryAndAsFavourites)
{
    EXPECT_EQ (menu().upToFirstOccurrenceOf (", -, Save As", false, false),
               "Orvek [INIT 1], -, Category [], Favorite []");

    // A folder each fixes their order.
    for (const auto& preset :
         std::vector<PresetOnDisk> { { .name = "a", .vendor = "Zeta", .favourite = true },
                                     { .name = "b", .vendor = "Zeta", .category = "Lead", .favourite = true },
                                     { .name = "c", .vendor = "Zeta", .category = "Bass" },
                                     { .name = "d", .vendor = "Zeta" },
                                     { .name = "e", .vendor = "User", .category = "Lead", .favourite = true },
                                     { .name = "f", .vendor = "user" },
                                     { .name = "g", .vendor = "Alpha" } })
        pedal.presets().setUserPresetPath (
            preset.writeTo (home().getChildFile (preset.name + "/x.Tarvo")).getParentDirectory());

    choose ("Rescan Presets");

    // IDs follow the order of the list, from INIT 1 to g 8, and the commands go on from 9. A
    // preset keeps its ID wherever it appears: b is 3 in all five places. Within a vendor,
    // categories come before presets that have none. "user" and "User" stay apart, and both come
    // after Zeta.
    EXPECT_EQ (menu().upToFirstOccurrenceOf (", Save As Default", false, false),
               "Alpha [g 8], Orvek [INIT 1], Zeta [Bass [c 4], Lead [b 3], -, a 2, d 5], user [f 7], "
               "User [Lead [e 6]], -, "
               "Category [Bass [c 4], Lead [b 3, e 6]], "
               "Favorite [Zeta [Lead [b 3], a 2], User [Lead [e 6]], -, Category [Lead [b 3, e 6]], -, a 2, b 3, e 6], "
               "-, Save As 9");
}

TEST_F (PresetMenu, OffersOnlyTheCommandsThatApply)
{
    pedal.set ("tone", 0.75f);
    EXPECT_EQ (commands(), "Save As 2, Save As Default 3, Reset 4, -, Copy 5, Paste 6, Load Preset 7, -, "
                           "Rescan Presets 8, Add Preset Folder 9");

    // Stray is not in the list, so the commands still start at 2. It can be overwritten because it
    // is edited, but not deleted, as it has no file.
    selectPresetWithoutFile();
    EXPECT_TRUE (commands().startsWith ("Save As 2, Save As Default 3, OverWrite 4, Reset 5, -")) << commands();

    const auto file = select ({ .name = "Wool" });
    EXPECT_TRUE (commands().startsWith ("Save As 3, Save As Default 4, Delete 5, Reset 6, -")) << commands();

    pedal.set ("tone", 0.75f);
    EXPECT_EQ (commands(), "Save As 3, Save As Default 4, OverWrite 5, Delete 6, Reset 7, -, Copy 8, Paste 9, "
                           "Load Preset 10, -, Rescan Presets 11, Add Preset Folder 12");

    // With the default preset deleted nothing is selected, and the commands that need a preset
    // disappear.
    choose ("Save As Default");
    pedal.presets().deletePreset (file);
    EXPECT_EQ (commands(), "Load Preset 2, -, Rescan Presets 3, Add Preset Folder 4");
}

TEST_F (PresetMenu, ACommandChosenInTheRealMenuRunsAndLeavesThePresetsNameInTheBox)
{
    pedal.set ("tone", 0.75f);
    writePreset ("New");

    auto* window = popUp();
    ASSERT_NE (window, nullptr);

    // "Rescan Presets" is the last item but one.
    for (const auto key : { juce::KeyPress::upKey, juce::KeyPress::upKey, juce::KeyPress::returnKey })
        window->keyPressed (juce::KeyPress (key));

    // A combo box would normally show the text of the item chosen, here the command's. The new
    // name in the list proves that the command ran.
    EXPECT_EQ (title(), "INIT*");
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "New"));
}

TEST_F (PresetMenu, AnItemStillLoadsItsPresetAfterARescan)
{
    const auto file = select ({ .name = "Wool" });
    choose ("INIT");
    const auto item = menuItem ("Wool");

    // After the rescan, Other takes the place that Wool had. An action that went by position would
    // load Other with a tone of 1; the item has to keep hold of its own preset.
    file.deleteFile();
    PresetOnDisk { .name = "Other", .tone = "1" }.write();
    choose ("Rescan Presets");
    item.action();

    EXPECT_EQ (title(), "Wool");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
}

TEST_F (PresetMenu, NothingHappensOnceTheEditorHasClosed)
{
    const auto file = select ({ .name = "Wool" });
    // Closes the editor while a menu or dialog is open, which must take the dialog along, and
    // opens a new one on the same processor, so the selected preset carries over.
    const auto reopen = [this]
    {
        editor.reset();
        EXPECT_EQ (openDialog<juce::Component>(), nullptr);
        editor = std::make_unique<TestEditor> (*pedal.processor);
    };

    const auto item = menuItem ("INIT");
    ASSERT_NE (popUp(), nullptr);
    reopen();
    item.action();

    for (const auto* command : { "Delete", "Load Preset", "Add Preset Folder" })
    {
        choose (command);
        ASSERT_NE (openDialog<juce::Component>(), nullptr) << command;
        reopen();
    }

    EXPECT_EQ (title(), "Wool");
    EXPECT_TRUE (file.existsAsFile());
}

//==============================================================================
TEST_F (PresetMenu, SaveAsDefaultIsRememberedAndReloadsThePreset)
{
    select ({ .name = "Wool" });
    pedal.set ("tone", 0.75f);
    choose ("Save As Default");

    EXPECT_EQ (title(), "Wool");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
    EXPECT_TRUE (settingsFile().loadFileAsString().contains ("<default_preset name=\"Wool\" vendor=\"Ann\""));
}

TEST_F (PresetMenu, SaveAsDefaultReportsAPresetThatNoFolderHoldsUntilOneDoes)
{
    selectPresetWithoutFile();
    choose ("Save As Default");
    EXPECT_EQ (answer ("OK"), saveFailure);
    EXPECT_EQ (title(), "Stray*");

    writePreset ("Stray");
    // No rescan comes before this, so the command itself has to find the file just written. The
    // new Pedal below then starts with Stray, read from the settings.
    choose ("Save As Default");
    EXPECT_EQ (Pedal().title(), "Stray");
}

TEST_F (PresetMenu, OverWriteAsksAndReplacesOnlyTheSoundInThePresetsOwnFile)
{
    // The path matches neither the author nor the name. A save that built its path from those
    // would create a second file, which the count of one below would reveal.
    const auto file =
        PresetOnDisk { .name = "Wool", .category = "Bass", .comment = "Dark", .favourite = true }.writeTo (
            userPresetFile ("odd/place.Tarvo"));
    choose ("Rescan Presets");
    choose ("Wool");
    choose ("Save As Default"); // for which the save window would propose another name
    pedal.set ("tone", 0.75f);

    choose ("OverWrite");
    EXPECT_FALSE (panelsAreEnabled());
    EXPECT_EQ (answer ("Cancel"), overwriteQuestion);
    EXPECT_TRUE (panelsAreEnabled());
    EXPECT_EQ (describe (file), "Wool|Ann|Bass|1|Dark|0.25");

    choose ("OverWrite");
    EXPECT_EQ (answer ("OK"), overwriteQuestion);
    ASSERT_TRUE (hasClosed (editor->presetSaveWindow));
    EXPECT_EQ (describe (file), "Wool|Ann|Bass|1|Dark|0.75");
    EXPECT_EQ (presetFilesInHome().size(), 1);
    EXPECT_EQ (title(), "Wool");
}

TEST_F (PresetMenu, OverWriteOfAPresetWithoutAFileGoesByItsAuthorAndNameAndReportsAFailure)
{
    // Where a preset without a file is expected to go: a folder named after the author, then the
    // preset's name.
    const auto file = userPresetFile ("Ann/Stray.Tarvo");
    selectPresetWithoutFile();
    obstruct (file);

    choose ("OverWrite");
    EXPECT_EQ (answer ("OK"), overwriteQuestion);
    EXPECT_EQ (answer ("OK"), saveFailure);
    EXPECT_TRUE (panelsAreEnabled());
    EXPECT_EQ (title(), "Stray*");

    // Removes the obstacle, so the same command can now succeed and create the file with the
    // edited tone.
    file.deleteRecursively();
    choose ("OverWrite");
    answer ("OK");
    EXPECT_EQ (describe (file), "Stray|Ann||0||0.75");
}

TEST_F (PresetMenu, DeleteAsksAndRemovesTheFileItAskedAbout)
{
    const juce::String question = "Delete Warning. Are you sure you want to delete this file?";
    const auto other = PresetOnDisk { .name = "Other" }.write();
    const auto file = select ({ .name = "Wool" });

    choose ("Delete");
    EXPECT_FALSE (panelsAreEnabled());
    EXPECT_EQ (answer ("Cancel"), question);
    EXPECT_TRUE (panelsAreEnabled() && file.existsAsFile());

    choose ("Delete");
    // Other is now the selected preset, yet the answer must delete Wool, the file the question was
    // about. The fallback to INIT follows even so.
    pedal.load (other); // as the host may while the question is open
    EXPECT_EQ (answer ("OK"), question);
    EXPECT_TRUE (panelsAreEnabled());
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Other"));
    EXPECT_EQ (title(), "INIT");
    EXPECT_EQ (pedal.get ("tone"), 0.5f);
}

TEST_F (PresetMenu, ResetGoesBackToTheFileIfThereIsOne)
{
    pedal.set ("tone", 0.75f);
    choose ("Reset");
    // The factory preset has no file to read, so the edit and its star remain.
    EXPECT_EQ (title(), "INIT*");

    const auto file = select ({ .name = "Wool" });
    // Rewritten without a rescan, so a reset that used the copy in memory would bring back 0.25
    // and not 0.125.
    PresetOnDisk { .name = "Wool", .tone = "0.125" }.write();
    pedal.set ("tone", 0.75f);

    choose ("Reset");
    EXPECT_EQ (title(), "Wool");
    EXPECT_EQ (pedal.get ("tone"), 0.125f);

    // With the file gone, Reset has nothing to go back to and leaves the edit in place, just as
    // for INIT.
    file.deleteFile();
    pedal.set ("tone", 0.75f);
    choose ("Reset");
    EXPECT_EQ (title(), "Wool*");
}

TEST_F (PresetMenu, LoadPresetLoadsTheChosenFileOrSaysThatItCannot)
{
    choose ("Load Preset");
    EXPECT_EQ (pick (PresetOnDisk { .name = "Gift" }.writeTo (home().getChildFile ("gift.Tarvo"))), "Load Preset");
    EXPECT_EQ (title(), "Gift");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);

    choose ("Load Preset");
    // Picks no file, as when the user cancels; this must not count as a failed load.
    pick ({});
    EXPECT_EQ (answer ("OK"), "");

    choose ("Load Preset");
    // Well-formed XML that holds no preset: it has to be refused, with Gift still selected.
    pick (writeFile (home().getChildFile ("broken.Tarvo"), "<Preset/>"));
    EXPECT_EQ (answer ("OK"), "Preset Load Failure. Unable to load preset");
    EXPECT_EQ (title(), "Gift");
}

TEST_F (PresetMenu, AddPresetFolderListsItsPresetsAndLeavesTheSoundAlone)
{
    const auto folder = home().getChildFile ("band");
    PresetOnDisk { .name = "Shared" }.writeTo (folder.getChildFile ("Shared.Tarvo"));
    pedal.set ("tone", 0.75f);

    for (const auto& choice : { juce::File(), folder })
    {
        // In the second round this also shows that the cancelled choice of the first added no
        // folder.
        EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT"));
        choose ("Add Preset Folder");
        EXPECT_EQ (pick (choice), "Add Preset Folder");
        EXPECT_EQ (title(), "INIT*");
    }

    EXPECT_TRUE (menu().startsWith ("Ann [Shared 2]")) << menu();
    EXPECT_TRUE (settingsFile().loadFileAsString().contains (folder.getFullPathName()));
}
} // namespace
