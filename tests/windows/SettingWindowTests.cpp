/*
 * Tests the window that manages extra preset folders, comparing the rows it shows, the list in the
 * settings file and the presets the plug-in then offers. Adding goes through JUCE's own file
 * chooser, which pick() answers. Folders are written to the settings as soon as they are added or
 * removed, without a click on "Save", so savedFolders() can be read right after each step.
 */
#include "TestEditor.h"

#include <Pictures.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct SettingWindow : EditorTest
{
    // Collects the list's children of one type in their order, so that the nth button belongs to
    // the nth label. The "add" button sits in the same list and is left out, as it has no row.
    template <typename Type>
    std::vector<Type*> inList() const
    {
        std::vector<Type*> matches;

        for (auto* child : find<juce::Viewport> (window).getViewedComponent()->getChildren())
            if (auto* match = dynamic_cast<Type*> (child); match != nullptr && match->getName() != "add")
                matches.push_back (match);

        return matches;
    }

    std::vector<juce::String> rows() const
    {
        std::vector<juce::String> paths;

        for (const auto* label : inList<juce::Label>())
            paths.push_back (label->getText());

        return paths;
    }

    /** What the settings file lists after the user's own folder. */
    static juce::String savedFolders()
    {
        const auto xml = juce::parseXML (settingsFile());
        const auto folders = xml->getChildByName ("preset_manager_settings")->getStringAttribute ("preset_directory");
        // Keeps what follows the user's folder, including the comma: "/user,/band" gives ",/band",
        // and the user's folder alone gives an empty string. The settings file must exist by then.
        return folders.fromFirstOccurrenceOf (userPresetFile ({}).getFullPathName(), false, false);
    }

    Orvek_JUCE::SettingWindow& window = editor->settingWindow;
};

TEST_F (SettingWindow, AddsAndRemovesAFolderAtOnceAndLeavesTheSoundAlone)
{
    const auto preset = PresetOnDisk { .name = "Shared" }.writeTo (home().getChildFile ("band/Shared.Tarvo"));
    const auto folder = preset.getParentDirectory();
    pedal.set ("tone", 0.75f);
    ASSERT_TRUE (open (window));
    EXPECT_THAT (rows(), IsEmpty());

    // Neither the same folder again nor a cancelled dialog adds anything.
    for (const auto& choice : { folder, folder, juce::File() })
    {
        click (button ("add"));
        EXPECT_EQ (pick (choice), "Add Preset Folder");
        EXPECT_THAT (rows(), ElementsAre (folder.getFullPathName()));
        EXPECT_EQ (savedFolders(), "," + folder.getFullPathName());
        EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Shared"));
    }

    click (button ("remove"));
    EXPECT_THAT (rows(), IsEmpty());
    EXPECT_EQ (savedFolders(), "");
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT"));
    // Removing a folder only drops it from the list; its files stay on disk.
    EXPECT_TRUE (preset.existsAsFile());

    EXPECT_EQ (title(), "INIT*");
    EXPECT_EQ (pedal.get ("tone"), 0.75f);
}

TEST_F (SettingWindow, AddsAFolderAgainThatAnotherInstanceHasRemoved)
{
    const auto folder = home().getChildFile ("band");
    ASSERT_TRUE (folder.createDirectory() && open (window));

    for (int round = 0; round < 2; ++round)
    {
        click (button ("add"));
        pick (folder);
        EXPECT_EQ (savedFolders(), "," + folder.getFullPathName());

        const Pedal other;
        // Entry 0 is the user's own folder, so 1 is the one just added. The other instance saves
        // to the same settings file, while this window's instance still has the folder in memory.
        // The second round therefore shows that adding a known folder writes it again.
        other.presets().presetFolders.remove (1);
        other->settingManager->saveSetting (true);
    }
}

TEST_F (SettingWindow, ABlankEntryHasNoRowAndDoesNotConfuseTheTrashIcons)
{
    // After the user's folder at 0 come "/one" at 1, the blank at 2, "/two" at 3 and "/three" at
    // 4.
    pedal.presets().presetFolders.addArray ({ "/one", " ", "/two", "/three" });
    ASSERT_TRUE (open (window));
    ASSERT_THAT (rows(), ElementsAre ("/one", "/two", "/three"));

    // The second icon belongs to "/two", entry 3. Counting rows instead of entries would remove
    // the blank at 2 and leave all three rows.
    click (*inList<juce::Button>().at (1));
    EXPECT_THAT (rows(), ElementsAre ("/one", "/three"));
}

TEST_F (SettingWindow, SaveWritesTheSettingsAndCloses)
{
    ASSERT_TRUE (open (window));
    // Deleted after opening, so that only the click on "Save" can bring the file back.
    settingsFile().deleteFile();
    click (window.saveButton);

    EXPECT_TRUE (hasClosed (window));
    EXPECT_TRUE (settingsFile().existsAsFile());
}

TEST_F (SettingWindow, ClosingTheEditorTakesItsChooserAlong)
{
    ASSERT_TRUE (open (window));
    click (button ("add"));
    ASSERT_NE (openDialog<juce::FileChooserDialogBox>(), nullptr);

    editor.reset();
    EXPECT_EQ (pick (home()), "");
    EXPECT_EQ (savedFolders(), "");
}

TEST_F (SettingWindow, ATrashIconShowsOnABackdropOfItsOwnColour)
{
    pedal.presets().setUserPresetPath (home());
    ASSERT_TRUE (open (window));
    auto& trash = button ("remove");

    // The picture reaches just to the icon's lower right corner. Painting the parent includes
    // whatever it draws behind the icon, and if the icon blended into the grey, its clip would
    // look like the plain image.
    const auto picture = draw (trash.getRight(), trash.getBottom(),
                               [&] (auto& g)
                               {
                                   g.fillAll (juce::Colours::darkgrey);
                                   trash.getParentComponent()->paintEntireComponent (g, true);
                               });

    const auto onlyGrey = plainImage (trash.getWidth(), trash.getHeight(), juce::Colours::darkgrey);
    EXPECT_FALSE (looksLike (picture.getClippedImage (trash.getBounds()), onlyGrey, 40));
}
} // namespace
