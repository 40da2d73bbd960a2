/*
 * Checks the list of presets that a Pedal keeps, and what saving, marking, deleting and choosing a
 * default do to the list, the files and the current sound. Files are mostly written before the
 * Pedal is made, because it scans its folders when it starts. The factory preset INIT stays at
 * index 0 and stored files follow it. Operations that fail must leave the title, the values and
 * the file as they were, and NewsLog shows that nothing was announced.
 */
#include <PresetTestSupport.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace test;
using Orvek_JUCE::Preset::PresetFile;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST (PresetLibrary, ListsTheFactoryPresetAndThenEveryAcceptableFile)
{
    writePreset ("Lead");
    writeFile (userPresetFile ("deep/down/here.Tarvo"), presetText ("Deep"));
    writeFile (userPresetFile ("other.xml"), presetText ("Wrong extension"));
    writeFile (userPresetFile ("big.Tarvo"), presetText ("Other edition").replace ("Tarvo_Zazu", "Tarvo"));
    // The byte 0xF0 ends the name without completing a UTF-8 character, so the file is made with
    // the standard library instead of a juce::File, whose path is text.
    std::ofstream (userPresetFile ("").getFullPathName().toStdString() + "/not UTF-8 \xf0") << "an odd name";
    // Opening a pipe for reading blocks until a writer appears, so a scan that opened it by its
    // extension alone would hang here.
    ASSERT_EQ (mkfifo (userPresetFile ("pipe.Tarvo").getFullPathName().toRawUTF8(), 0600), 0);

    const Pedal pedal;
    // The order within a folder depends on the file system, so only the place of INIT is fixed.
    ASSERT_THAT (pedal.storedNames(), UnorderedElementsAre ("INIT", "Lead", "Deep"));
    EXPECT_EQ (pedal.storedNames().front(), "INIT");
    EXPECT_EQ (pedal.presets().getVendorCounts().at ("Ann"), 2);

    PresetFile last (pedal.presets().getPresets().at (2));
    // Without a file the preset has to be found by its contents.
    last.file = juce::File();
    EXPECT_EQ (pedal.presets().getIndexForPreset (last), 2);

    last.extraInfo.setAttribute ("comment", "changed");
    // One changed comment is enough to break the match. The answer is then 0, the same index as
    // INIT, so 0 does not prove that the preset was found.
    EXPECT_EQ (pedal.presets().getIndexForPreset (last), 0);
}

TEST (PresetLibrary, FollowsLinksButNotInCirclesAndStoresEachFileOnce)
{
    const auto own = writePreset ("Lead").getParentDirectory();
    const auto band = writeFile (home().getChildFile ("band/x.Tarvo"), presetText ("Shared")).getParentDirectory();

    // The links are, in order: a folder outside the preset folder, a parent that leads back down,
    // a link to itself, a second name for Lead.Tarvo, and two links to their own folder. That last
    // pair would double the number of paths at every level, so a mere limit on depth could still
    // take very long.
    for (const auto& [link, target] : { std::pair { own.getChildFile ("band"), "../../../../band" },
                                        { own.getChildFile ("up"), ".." },
                                        { own.getChildFile ("self.Tarvo"), "self.Tarvo" },
                                        { own.getChildFile ("again.Tarvo"), "Lead.Tarvo" },
                                        { band.getChildFile ("here"), "." },
                                        { band.getChildFile ("here too"), "." } })
        ASSERT_TRUE (juce::File::createSymbolicLink (link, target, false));

    const Pedal pedal;
    EXPECT_THAT (pedal.storedNames(), UnorderedElementsAre ("INIT", "Lead", "Shared"));

    // Both folders reach files that are already listed, since home() contains the other one. A
    // file must count once however many roots lead to it.
    for (const auto& overlapping : { own, home() })
        pedal.presets().setUserPresetPath (overlapping);

    pedal.presets().loadPresetsFromFolder();
    EXPECT_THAT (pedal.storedNames(), UnorderedElementsAre ("INIT", "Lead", "Shared"));
}

TEST (PresetLibrary, SavesTheValuesOfThisMomentAndSelectsTheNewPreset)
{
    Pedal pedal;
    pedal.set ("tone", 0.75f);
    NewsLog news (pedal);

    const auto file = userPresetFile ("User/Mine.Tarvo");
    // The values come from the parameters as they are now, because the tree may not have heard of
    // the move yet. The arguments are name, vendor, category, favourite, file and comment, as the
    // written parts below show.
    ASSERT_TRUE (pedal.presets().savePreset ("Mine", "User", "Lead", true, file, "A note"));

    EXPECT_EQ (pedal.title(), "Mine");
    EXPECT_EQ (pedal.get ("tone"), 0.75f);
    EXPECT_EQ (news.take(), "dirty selected list");
    EXPECT_EQ (pedal.presets().getIndexForPreset (*pedal.presets().getSelectedPreset()), 1);

    for (const auto* part : { R"(<PARAM id="tone" value="0.75"/>)", R"(acceptable_plugins="Tarvo_Zazu,Tarvo")",
                              R"(vendor="User" category="Lead" favorite="1")", R"(<extra_info comment="A note"/>)" })
        EXPECT_THAT (file.loadFileAsString().toStdString(), testing::HasSubstr (part));
}

TEST (PresetLibrary, APresetThatWasNotWrittenIsNotSelected)
{
    Pedal pedal;
    pedal.set ("tone", 0.75f);
    NewsLog news (pedal);

    const auto file = userPresetFile ("Mine.Tarvo");
    const auto save = [&] (const char* name, const char* vendor)
    { return pedal.presets().savePreset (name, vendor, "", false, file, ""); };

    EXPECT_FALSE (withFullDisk ([&] { return save ("Mine", "User"); }));
    // The factory vendor's name is reserved whatever its case, so "oRVEK" is refused as "Orvek"
    // would be. An empty name or vendor is refused as well.
    EXPECT_FALSE (save ("Mine", "oRVEK"));
    EXPECT_FALSE (save ("Mine", ""));
    EXPECT_FALSE (save ("", "User"));

    EXPECT_FALSE (file.exists());
    EXPECT_EQ (pedal.title(), "INIT*");
    EXPECT_EQ (news.take(), "");
}

TEST (PresetLibrary, AFavouriteIsMarkedInItsFileAndNowhereElse)
{
    const auto file = writePreset ("Lead");
    Pedal pedal;
    auto& presets = pedal.presets();

    EXPECT_TRUE (presets.setFavourite (true)) << "the factory preset has no file to write";

    pedal.load (file);
    pedal.edit ({ { "tone", 1.0f } });

    // The flag in memory may change only after the file has been written, or the two would
    // disagree.
    EXPECT_FALSE (withFullDisk ([&] { return presets.setFavourite (true); }));
    EXPECT_FALSE (presets.getSelectedPreset()->favourite);

    EXPECT_TRUE (presets.setFavourite (true));
    EXPECT_TRUE (presets.getSelectedPreset()->favourite);
    EXPECT_TRUE (presets.getPresets().at (1).favourite);
    // The edit to 1.0 must not slip into the file together with the mark.
    EXPECT_THAT (file.loadFileAsString().toStdString(), testing::HasSubstr (R"(id="tone" value="0.25")"));
    EXPECT_EQ (pedal.title(), "Lead*");

    // Marking is no undo step: this undo takes back the edit of the tone, not the favourite.
    pedal.undo();
    EXPECT_EQ (pedal.title(), "Lead");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
}

TEST (PresetLibrary, AFavouriteFromAnOldProjectDoesNotRevertItsFile)
{
    Pedal pedal;
    pedal.load (writePreset ("Lead", toneState ("0.25")));
    const auto oldProject = pedal.save();

    // The file moves on to 1.0 while the project still carries the preset with 0.25. Marking must
    // therefore change the flag in the file's present contents instead of writing the project's
    // copy over them.
    const auto file = writePreset ("Lead", toneState ("1"));
    pedal.restore (oldProject);
    ASSERT_TRUE (pedal.presets().setFavourite (true));

    pedal.load (file);
    EXPECT_TRUE (pedal.presets().getSelectedPreset()->favourite);
    EXPECT_EQ (pedal.get ("tone"), 1.0f);
}

TEST (PresetLibrary, AFavouriteNeitherReplacesAFileThatItCannotReadNorBringsOneBack)
{
    const auto file = writePreset ("Lead");
    Pedal pedal;
    pedal.load (file);

    // One text is a preset for another edition, the other is broken XML. Both must survive byte
    // for byte, so the file has to be read and accepted before it is rewritten.
    for (const auto& text : { presetText ("Lead").replace ("Tarvo_Zazu", "Tarvo"), juce::String ("<Preset") })
    {
        writeFile (file, text);
        EXPECT_FALSE (pedal.presets().setFavourite (true));
        EXPECT_EQ (file.loadFileAsString(), text);
    }

    file.deleteFile();
    EXPECT_FALSE (pedal.presets().setFavourite (true));
    EXPECT_FALSE (file.exists());
    EXPECT_FALSE (pedal.presets().getSelectedPreset()->favourite);
}

TEST (PresetLibrary, ADeletionThatFailsChangesNothing)
{
    const auto file = writePreset ("Lead");
    Pedal pedal;
    pedal.load (file);
    pedal.set ("tone", 1.0f);
    NewsLog news (pedal);

    // Permissions do not stop root, who therefore steps down for a moment.
    const auto user = geteuid();
    constexpr uid_t nobody = 65534;

    // Deleting a file needs write access to its folder. The folder is locked before the user
    // changes, because only its owner or root may do that, and the next assert goes back in the
    // opposite order. Nothing may return between the two, or the process would go on as the other
    // user.
    ASSERT_TRUE (file.getParentDirectory().setReadOnly (true) && seteuid (user == 0 ? nobody : user) == 0);
    pedal.presets().deletePreset (file);
    ASSERT_TRUE (seteuid (user) == 0 && file.getParentDirectory().setReadOnly (false));

    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (pedal.title(), "Lead*");
    EXPECT_EQ (pedal.get ("tone"), 1.0f);
    EXPECT_EQ (news.take(), "");
}

TEST (DefaultPreset, IsTheStoredNamesakeAndIsSharedByAllInstances)
{
    writePreset ("Lead");
    Pedal pedal, neighbour;

    // The given preset holds 1.0, the stored one of the same name and vendor 0.25. The stored one
    // becomes the default, and setting it loads nothing.
    pedal.presets().setDefaultPreset (PresetFile (juce::parseXML (presetText ("Lead", toneState ("1"))).get()));
    EXPECT_EQ (pedal.title(), "INIT");

    neighbour.presets().loadDefaultPreset();
    EXPECT_EQ (neighbour.title(), "Lead");
    EXPECT_EQ (neighbour.get ("tone"), 0.25f);
}

TEST (DefaultPreset, OutlivesARescanOnlyWhileAFolderHoldsIt)
{
    const auto file = writePreset ("Lead");
    Pedal pedal;
    auto& presets = pedal.presets();

    presets.setDefaultPreset (PresetFile (file));
    presets.loadPresetsFromFolder();
    // The default is a pointer into the list, so a rescan that rebuilds the list has to find it
    // again.
    EXPECT_EQ (presets.getDefaultPreset(), &presets.getPresets().at (1));

    // No file backs this preset. It joins the list as the default, and the rescan drops it, which
    // leaves no default at all.
    presets.setDefaultPreset (PresetFile (juce::parseXML (presetText ("Pasted")).get()));
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Lead", "Pasted"));

    presets.loadPresetsFromFolder();
    EXPECT_EQ (presets.getDefaultPreset(), nullptr);
}

TEST (DefaultPreset, TakesThePlaceOfADeletedPresetUnlessItWasTheOne)
{
    const auto lead = writePreset ("Lead");
    const auto rhythm = writePreset ("Rhythm", toneState ("1"));
    Pedal pedal;
    pedal.presets().setDefaultPreset (PresetFile (lead));

    pedal.load (rhythm);
    pedal.presets().deletePreset (rhythm);
    EXPECT_EQ (pedal.title(), "Lead");
    EXPECT_THAT (pedal.storedNames(), ElementsAre ("INIT", "Lead"));

    // With the default itself gone there is nothing to fall back to: the tone goes to 0.5, no
    // preset is selected, and there is no state to save.
    pedal.presets().deletePreset (lead);
    EXPECT_EQ (pedal.get ("tone"), 0.5f);
    EXPECT_EQ (pedal.presets().saveXMLState (Orvek_JUCE::ParameterValues::current (pedal->valueTreeState)), nullptr);

    pedal.set ("tone", 1.0f);
    EXPECT_EQ (pedal.title(), "") << "without a preset there is nothing to be dirty";
}
