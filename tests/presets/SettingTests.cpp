/*
 * Checks the settings file that instances of the plugin share: the preset folders, the proposals
 * for new presets, the default preset and the window scale. A Pedal reads the file when it is
 * made, so a test writes or saves settings first and then makes another Pedal to see what the next
 * instance would get. The argument of saveSetting asks for a rescan of the folders as well. Since
 * several instances may save in turn, or two processes at once, a save has to merge its own
 * changes into what the file holds by then.
 */
#include <PresetTestSupport.h>

using namespace test;
using testing::ElementsAre;

namespace
{
void writeSettings (const juce::String& children)
{
    writeFile (settingsFile(), "<BasicSetting>" + children + "</BasicSetting>");
}

// The file has the same name in every folder, so tests can tell such presets apart only by folder
// or by the name inside.
juce::File folderWithPreset (const juce::String& folderName, const juce::String& presetName)
{
    const auto folder = home().getChildFile (folderName);
    writeFile (folder.getChildFile ("preset.Tarvo"), presetText (presetName));
    return folder;
}
} // namespace

TEST (Settings, AreWrittenAtTheFirstStartAndNameTheDefaultPresetFromTheNextSave)
{
    const auto expectFile = [] (const juce::String& endOfPresetPart, const juce::String& percentage)
    {
        const auto expected = R"(<?xml version="1.0" encoding="UTF-8"?>

<BasicSetting>
  <preset_manager_settings preset_directory=")"
                              + userPresetFile ("").getFullPathName() + R"("
                           default_preset_name="Preset Name" default_preset_vendor="User"
                           default_preset_category="")"
                              + endOfPresetPart + R"(
  <gui_resize_settings default_percentage=")"
                              + percentage + R"("/>
</BasicSetting>
)";
        EXPECT_EQ (settingsFile().loadFileAsString(), expected.replace ("\n", "\r\n"));
    };

    Pedal pedal;
    // Making the Pedal has already written this file, though no default preset is named in it yet.
    expectFile ("/>", "100");

    NewsLog news (pedal);
    pedal->guiResizeManager->setPercentage (150);
    EXPECT_TRUE (pedal->settingManager->saveSetting (false));
    // Neither the new scale nor a save without a rescan is announced.
    EXPECT_EQ (news.take(), "");

    expectFile (R"(>
    <default_preset name="INIT" vendor="Orvek" preset_file=""/>
  </preset_manager_settings>)",
                "150");
}

TEST (Settings, WrittenByHandGiveTheFoldersTheProposalsAndTheFirstPreset)
{
    writePreset ("In a folder that is not listed");
    const auto a = folderWithPreset ("a", "A").getFullPathName();
    const auto b = folderWithPreset ("b", "B").getFullPathName();

    // Both rows name preset B. In the first the path leads to it and it is loaded, in the second
    // the path leads to the file of A, so the entry is not trusted and INIT stays.
    for (const auto& [defaultFolder, title, tone] : { std::tuple { b, "B", 0.25f }, { a, "INIT", 0.5f } })
    {
        // The empty and the relative entry in the folder list are skipped. An attribute that is
        // left out, here the vendor, gives an empty proposal and not the "User" of a new file.
        writeSettings ("<preset_manager_settings preset_directory='" + a + ",,relative," + b
                       + "' default_preset_name='Take' default_preset_category='Lead'>"
                       + "<DEFAULT_PRESET name='B' vendor='Ann' preset_file='" + defaultFolder + "/preset.Tarvo'/>"
                       + "</preset_manager_settings>");
        Pedal pedal;
        // Changes still waiting for the tree would otherwise turn up as an undo step only after
        // the check below.
        pedal.flushTree();

        EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "A", "B"));
        EXPECT_EQ (pedal.title(), title);
        EXPECT_EQ (pedal.get ("tone"), tone);
        EXPECT_FALSE (pedal->undoManager.canUndo());
        EXPECT_EQ (pedal.presets().defaultName, "Take");
        EXPECT_EQ (pedal.presets().defaultVendor, "");
        EXPECT_EQ (pedal.presets().defaultCategory, "Lead");
    }
}

TEST (Settings, AScaleOutsideItsLimitsGivesTheFullSize)
{
    // The limits 50 and 200 are both included. Digits before other characters count, so "150%"
    // gives 150. The number 4294967446 is 2^32 + 150 and would pass as 150 if it were cut to 32
    // bits before the check.
    for (const auto& [stored, percentage] : { std::pair { "50", 50u },
                                              { "200", 200u },
                                              { "150%", 150u },
                                              { "49", 100u },
                                              { "201", 100u },
                                              { "-150", 100u },
                                              { "4294967446", 100u },
                                              { "big", 100u } })
    {
        writeSettings ("<gui_resize_settings default_percentage='" + juce::String (stored) + "'/>");
        EXPECT_EQ (Pedal()->guiResizeManager->percentage, percentage) << stored;
    }
}

TEST (Settings, AnUnusableFileIsLeftAloneAndTheDefaultsHoldUntilTheNextSave)
{
    writePreset ("Lead");

    // Names are matched with their case, so a wrong root or a wrong child counts as no settings at
    // all.
    for (const auto* text : { "not XML", "<basicsetting><preset_manager_settings/></basicsetting>",
                              "<BasicSetting><PRESET_MANAGER_SETTINGS/></BasicSetting>" })
    {
        writeFile (settingsFile(), text);
        const Pedal pedal;

        EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Lead")) << text;
        EXPECT_EQ (pedal.presets().defaultVendor, "User") << text;
        EXPECT_EQ (settingsFile().loadFileAsString(), text);

        // The folder is added to the default one instead of replacing it, and the save then
        // overwrites the unusable text.
        pedal.presets().setUserPresetPath (folderWithPreset ("band", "Shared"));
        EXPECT_TRUE (pedal->settingManager->saveSetting (false));
        EXPECT_THAT (Pedal().storedNames(), ElementsAre ("INIT", "Lead", "Shared")) << text;
    }
}

TEST (Settings, AHomeThatCannotBeWrittenStillGivesAWorkingPedal)
{
    // Permissions would not stop root.
    ASSERT_TRUE (home().deleteRecursively());
    writeFile (home(), "a file where the folder should be");

    Pedal pedal;
    EXPECT_EQ (pedal.title(), "INIT");
    EXPECT_TRUE (pedal.hasSoundParameters());
    EXPECT_FALSE (pedal->settingManager->saveSetting (true));
    EXPECT_FALSE (pedal.presets().savePreset ("Mine", "User", "", false, userPresetFile ("User/Mine.Tarvo"), ""));
}

TEST (Settings, AFailedWriteKeepsTheOldFileAndTheNewFolder)
{
    Pedal pedal;
    const auto before = settingsFile().loadFileAsString();

    pedal.presets().setUserPresetPath (folderWithPreset ("band", "Shared"));
    // The save reports failure, but the rescan it was asked for still takes place, so the new
    // folder is in use before it is in the file.
    EXPECT_FALSE (withFullDisk ([&] { return pedal->settingManager->saveSetting (true); }));

    EXPECT_EQ (settingsFile().loadFileAsString(), before);
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Shared"));

    EXPECT_TRUE (pedal->settingManager->saveSetting (false));
    EXPECT_THAT (Pedal().storedNames(), ElementsAre ("INIT", "Shared")) << "the next save makes up for it";
}

TEST (Settings, OnlyAFolderWithACommaIsQuoted)
{
    Pedal pedal;

    // The last name repeats the first and must not be stored twice. The empty path after the loop
    // is ignored too.
    for (const auto* name : { "loud, louder", "12\" cab", "\"a\",b,\"", "loud, louder" })
        pedal.presets().setUserPresetPath (folderWithPreset (name, "P"));

    pedal.presets().setUserPresetPath ({});
    ASSERT_TRUE (pedal->settingManager->saveSetting (false));

    const auto stored =
        juce::parseXML (settingsFile())->getFirstChildElement()->getStringAttribute ("preset_directory");
    // The preset folder is shortened first, because it lies below home() and could not be found
    // once that part had been replaced. A path with a comma is put in quotes and its own quotes
    // are doubled. A quote alone, as in 12" cab, needs neither.
    EXPECT_EQ (stored.replace (userPresetFile ("").getFullPathName(), "user").replace (home().getFullPathName(), "~"),
               R"(user,"~/loud, louder",~/12" cab,"~/""a"",b,""")");

    const Pedal next;
    EXPECT_EQ (next.presets().presetFolders, pedal.presets().presetFolders);
    // Three presets of the same name and vendor stay in the list, because they are three files.
    EXPECT_THAT (next.storedNames(), ElementsAre ("INIT", "P", "P", "P"));
}

TEST (Settings, AChangeOfFoldersRescansAndLeavesTheSoundAlone)
{
    Pedal pedal;
    pedal.edit ({ { "tone", 1.0f } });
    NewsLog news (pedal);

    pedal.presets().setUserPresetPath (folderWithPreset ("band", "Shared"));
    ASSERT_TRUE (pedal->settingManager->saveSetting (true));

    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Shared"));
    // A selection or dirty flag in the news would mean that the rescan had touched the current
    // preset.
    EXPECT_EQ (news.take(), "list");
    EXPECT_EQ (pedal.title(), "INIT*");
    EXPECT_EQ (pedal.get ("tone"), 1.0f);
}

TEST (Settings, ANewDefaultPresetIsLoadedAfreshAndStartsTheNextInstance)
{
    const auto lead = writePreset ("Lead");
    Pedal pedal;
    pedal.load (lead);
    pedal.set ("tone", 1.0f);

    // Saving the default also loads it again, which discards the move to 1.0 and the star.
    ASSERT_TRUE (pedal->settingManager->saveSelectedPresetAsDefault());
    EXPECT_EQ (pedal.title(), "Lead");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
    EXPECT_EQ (Pedal().title(), "Lead");
}

TEST (Settings, OfTwoNamesakesTheSelectedOneBecomesTheDefault)
{
    writePreset ("Lead");
    const auto second = writeFile (home().getChildFile ("band/Lead.Tarvo"), presetText ("Lead", toneState ("1")));
    Pedal pedal;
    pedal.presets().setUserPresetPath (second.getParentDirectory());
    ASSERT_TRUE (pedal->settingManager->saveSetting (true));

    pedal.load (second);
    // Name and vendor fit both files, so the file has to decide. The first one would give 0.25.
    ASSERT_TRUE (pedal->settingManager->saveSelectedPresetAsDefault());
    EXPECT_EQ (pedal.get ("tone"), 1.0f);
    EXPECT_EQ (Pedal().get ("tone"), 1.0f);
}

TEST (Settings, ADefaultThatCannotBeKeptLeavesTheOldOneAndTheSound)
{
    const auto rhythm = writePreset ("Rhythm");
    Pedal pedal;
    // Lead is written after the Pedal has scanned its folders, so the list made at the start must
    // not decide whether a preset is stored.
    pedal.load (writePreset ("Lead"));
    const auto saveAsDefault = [&] { return pedal->settingManager->saveSelectedPresetAsDefault(); };
    ASSERT_TRUE (saveAsDefault());

    const auto download = [] (const char* name)
    { return writeFile (home().getChildFile (name), presetText (name, toneState ("0"))); };

    // In no folder; in no folder, but with a stored namesake; and stored, but on a full disk.
    for (const auto& file : { download ("Stray"), download ("Rhythm"), rhythm })
    {
        SCOPED_TRACE (file.getFullPathName());
        pedal.load (file);
        pedal.set ("tone", 1.0f);
        const auto before = pedal.save();

        EXPECT_FALSE (file == rhythm ? withFullDisk (saveAsDefault) : saveAsDefault());
        EXPECT_EQ (pedal.save(), before);

        pedal.presets().loadDefaultPreset();
        EXPECT_EQ (pedal.title(), "Lead");
        EXPECT_EQ (Pedal().title(), "Lead");
    }
}

TEST (Settings, AnInstanceSavesOnlyWhatItChanged)
{
    const auto a = folderWithPreset ("a", "A"), b = folderWithPreset ("b", "B");
    Pedal first, second;

    // A new Pedal takes everything from the file, so the printed tuple shows the stored folders,
    // default and scale at once.
    const auto nextInstance = []
    {
        const Pedal next;
        return testing::PrintToString (
            std::tuple (next.storedNames(), next.title(), next->guiResizeManager->percentage));
    };

    const auto saveScale = [] (const Pedal& pedal, std::uint64_t percentage)
    {
        pedal->guiResizeManager->setPercentage (percentage);
        EXPECT_TRUE (pedal->settingManager->saveSetting (false));
    };

    first.presets().setUserPresetPath (a);
    first->settingManager->saveSetting (true);
    first.load (a.getChildFile ("preset.Tarvo"));
    first->settingManager->saveSelectedPresetAsDefault();
    // The second instance started before the folder and the default were stored. Its save may
    // write the scale of 150 but must not put its older view of the rest back.
    saveScale (second, 150);
    EXPECT_EQ (nextInstance(), R"(({ "INIT", "A" }, "A", 150))");

    second.presets().setUserPresetPath (b);
    second->settingManager->saveSetting (true);
    // Nothing has changed here since the last save, so the 100 of this instance must not replace
    // the stored 150. The save does take in folder b, which is why it can be removed below.
    first->settingManager->saveSetting (true);
    EXPECT_EQ (nextInstance(), R"(({ "INIT", "A", "B" }, "A", 150))");
    EXPECT_EQ (first->guiResizeManager->percentage, 100u) << "its window keeps its size";

    first.presets().presetFolders.removeString (b.getFullPathName());
    saveScale (first, 70);
    // The second instance still knows b and a scale of 150, but it changed neither since its last
    // save. Its save must not bring back b or undo the 70.
    second->settingManager->saveSetting (false);
    EXPECT_EQ (nextInstance(), R"(({ "INIT", "A" }, "A", 70))");

    // INIT is selected in the second instance and becomes the default. The first one once chose A,
    // but that was already saved, so saving its scale must not restore A.
    second->settingManager->saveSelectedPresetAsDefault();
    saveScale (first, 80);
    EXPECT_EQ (nextInstance(), R"(({ "INIT", "A" }, "INIT", 80))");
}

TEST (Settings, ASaveKeepsWhatThisInstanceCannotUse)
{
    // The default lies on a path that does not exist and the last element is unknown. Both have to
    // pass through the save, while the scale that the file lacks is added.
    writeSettings ("<preset_manager_settings><default_preset name='Lead' preset_file='/unplugged/Lead.Tarvo'/>"
                   "</preset_manager_settings><newer_settings/>");
    ASSERT_TRUE (Pedal()->settingManager->saveSetting (true));

    for (const auto* part : { "/unplugged/Lead.Tarvo", "<newer_settings/>", R"(default_percentage="100")" })
        EXPECT_TRUE (settingsFile().loadFileAsString().contains (part)) << part;
}

namespace
{
constexpr int foldersPerProcess = 100; // their paths stay within the longest value that a file may hold

const char* const writerVariable = "TARVO_SETTINGS_WRITER";
const char* const sharedHomeVariable = "TARVO_SETTINGS_HOME";

// Both the writers and the final check build their paths here, so they agree as long as home() is
// the same folder for all. The test does not create these folders.
juce::String folderOf (const juce::String& writer, int index)
{
    return home().getChildFile (writer + "-" + juce::String (index)).getFullPathName();
}

/** What each of the two processes below does, with the user's one home folder. */
void addFoldersAndDefaultsAs (const juce::String& writer)
{
    // This must come before the Pedal is made, since that is when the settings are read, and
    // before folderOf is used.
    setenv ("HOME", std::getenv (sharedHomeVariable), 1);
    Pedal pedal;
    auto& settings = *pedal->settingManager;

    for (int index = 0; index < foldersPerProcess; ++index)
    {
        // The last default is saved at index 90, so folders 91 to 99 reach the file through this
        // call alone.
        ASSERT_TRUE (settings.addPresetFolder (juce::File (folderOf (writer, index)))) << index;

        // Ten times per process another kind of save falls between the folders. It must keep the
        // folders that the other process has added in the meantime.
        if (index % 10 == 0)
        {
            const auto name = writer + juce::String (index);
            ASSERT_TRUE (
                pedal.presets().savePreset (name, "Ann", "", false, userPresetFile ("Ann/" + name + ".Tarvo"), ""));
            ASSERT_TRUE (settings.saveSelectedPresetAsDefault()) << index;
        }
    }
}
} // namespace

// The test program starts itself twice, and each of the two runs this test as one of the writers.
TEST (SettingsOfTwoProcesses, KeepEachOthersFolders)
{
    // In a started copy the variable is set, so it does its writing and returns here. Without this
    // branch each copy would start two more.
    if (const auto* writer = std::getenv (writerVariable))
        return addFoldersAndDefaultsAs (writer);

    // The children inherit the environment, so this has to be set before they start.
    setenv (sharedHomeVariable, home().getFullPathName().toRawUTF8(), 1);

    const juce::StringArray writers { "first", "second" };
    std::array<juce::ChildProcess, 2> processes;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The filter holds the full name of this test, so a child runs nothing else.
    const juce::StringArray command {
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
        juce::String ("--gtest_filter=") + test->test_suite_name() + "." + test->name()
    };

    for (size_t i = 0; i < processes.size(); ++i)
    {
        setenv (writerVariable, writers[(int) i].toRawUTF8(), 1);
        const auto started = processes[i].start (command);
        // The child has its own copy of the environment by now. The variable is removed before the
        // assert, so that a failed start does not leave this process marked as a writer.
        unsetenv (writerVariable);
        ASSERT_TRUE (started);
    }

    // Both are running before the first wait, which lets their saves overlap. Reading all output
    // lasts until the process ends, so the exit code is final.
    for (auto& process : processes)
    {
        const auto output = process.readAllProcessOutput();
        EXPECT_EQ (process.getExitCode(), 0u) << output;
    }

    const auto file = juce::parseXML (settingsFile());
    // The plain split at commas works because the folder names made here contain none, so no entry
    // is quoted on their account.
    const auto stored = juce::StringArray::fromTokens (
        file->getChildByName ("preset_manager_settings")->getStringAttribute ("preset_directory"), ",", "");

    juce::StringArray lost;

    // All 200 folders are looked up and the lost ones collected by their short names, such as
    // "first-12", so that one failure shows the whole pattern.
    for (const auto& writer : writers)
        for (int index = 0; index < foldersPerProcess; ++index)
            if (! stored.contains (folderOf (writer, index)))
                lost.add (folderOf (writer, index).fromLastOccurrenceOf ("/", false, false));

    EXPECT_EQ (lost.size(), 0) << lost.joinIntoString (" ");
}
