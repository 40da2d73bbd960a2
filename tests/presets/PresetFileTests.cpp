/*
 * Checks how a preset is read from XML on disk or in memory, when it is refused, and what is
 * written back. Text goes into a file under home(), a PresetFile is built from it, and its fields
 * or the file left by saveFile are compared. A null state marks a refused or unreadable preset,
 * and such a preset cannot be saved.
 */
#include <PresetTestSupport.h>

using namespace test;
using Orvek_JUCE::Preset::PresetFile;

namespace
{
// Each call overwrites the same read.Tarvo, so a file that must outlive a second call needs
// another name.
PresetFile readFromFile (const juce::String& text)
{
    return PresetFile (writeFile (home().getChildFile ("read.Tarvo"), text));
}
} // namespace

TEST (PresetFile, IsReadFromTheStoredFormatAndWrittenInIt)
{
    // Reading is looser than writing: single quotes come back as double ones, the hexadecimal f6
    // as decimal 246, and the favourite " y" as "1". The object keeps version 1.0.4, but the file
    // gets 1.0.7 and the plugin name Tarvo_Zazu.
    auto preset = readFromFile (R"(<?xml version="1.0"?> <!-- by hand -->
        <Preset vendor = 'Ann' name="Rock &amp; R&#xf6;ll" category="Lead" favorite=" y" version="1.0.4"
                acceptable_plugins="Tarvo,Tarvo_Zazu" plugin="Tarvo">
          <Prams> <PARAM id="tone" value="0.25"/> </Prams>
          <EXTRA_INFO comment="one&#10;two"/>
        </Preset>)");

    EXPECT_EQ (preset.name, juce::String::fromUTF8 ("Rock & R\xc3\xb6ll"));
    EXPECT_EQ (preset.version, "1.0.4");
    EXPECT_EQ (preset.getComment(), "one\ntwo");

    // The test creates neither folder, so saveFile has to make the parents itself.
    const auto file = home().getChildFile ("new/folder/written.Tarvo");
    ASSERT_TRUE (preset.saveFile (file));

    const auto expected = R"(<?xml version="1.0" encoding="UTF-8"?>

<Preset name="Rock &amp; R&#246;ll" plugin="Tarvo_Zazu" acceptable_plugins="Tarvo,Tarvo_Zazu"
        version="1.0.7" vendor="Ann" category="Lead" favorite="1" preset_file=")"
                          + file.getFullPathName() + R"(">
  <Prams>
    <PARAM id="tone" value="0.25"/>
  </Prams>
  <EXTRA_INFO comment="one&#10;two"/>
</Preset>
)";
    EXPECT_EQ (file.loadFileAsString(), expected.replace ("\n", "\r\n"));
}

TEST (PresetFile, IsAcceptedOnlyWhenCompleteAndMeantForThisEdition)
{
    // Each row spoils or varies one part of an acceptable preset. Plugin names are compared with
    // their case and are not trimmed: "Tarvo, Tarvo_Zazu" yields " Tarvo_Zazu" with a leading
    // space, which does not match, while the list without that space is accepted in the test
    // above.
    for (const auto& [from, to, accepted] : { std::tuple { "Tarvo_Zazu", "Tarvo_Zazu, Tarvo", true },
                                              { "Tarvo_Zazu", "Tarvo, Tarvo_Zazu", false },
                                              { "Tarvo_Zazu", "Tarvo", false },
                                              { "Tarvo_Zazu", "tarvo_zazu", false },
                                              { "Preset", "preset", false },
                                              { "Lead", "", false },
                                              { "name=", "Name=", false },
                                              { "1.0.0", "", false },
                                              { "Ann", "", false },
                                              { "<Prams><PARAM id='tone' value='0.25'/></Prams>", "text", false },
                                              { "</Preset>", "", false } })
        EXPECT_EQ (readFromFile (presetText ("Lead").replace (from, to)).state != nullptr, accepted)
            << from << " -> " << to;

    EXPECT_EQ (PresetFile (home().getChildFile ("missing.Tarvo")).state, nullptr);
}

TEST (PresetFile, IsReadInTheEncodingsThatTextEditorsUse)
{
    const auto name = juce::String::fromUTF8 ("Caf\xc3\xa9");
    const auto file = home().getChildFile ("edited.Tarvo");

    for (const auto asUtf16 : { false, true })
    {
        ASSERT_TRUE (file.replaceWithText (presetText (name), asUtf16, true));
        EXPECT_EQ (PresetFile (file).name, name);
    }

    auto latin1 = presetText ("Caf?").toStdString();
    // A lone 0xE9 before an ASCII character is not valid UTF-8, so the reader must fall back to
    // Latin-1. The search takes the first question mark, so presetText must not put one before the
    // name.
    latin1[latin1.find ('?')] = '\xe9';
    ASSERT_TRUE (file.replaceWithData (latin1.data(), latin1.size()));
    EXPECT_EQ (PresetFile (file).name, name);
}

TEST (PresetFile, KeepsTheFileThatItWasReadFrom)
{
    const auto original = writePreset ("Lead");
    // The stored path is valid and its file holds the same preset, yet the path that was really
    // read wins.
    const auto copy = readFromFile (presetText ("Lead", toneState ("1"), original.getFullPathName()));

    EXPECT_EQ (copy.file, home().getChildFile ("read.Tarvo"));
}

TEST (PresetFile, TakesAStoredPathOnlyIfThatFileHoldsTheSamePreset)
{
    const auto fileFor = [] (const juce::String& path)
    { return PresetFile (juce::parseXML (presetText ("Lead", toneState ("1"), path)).get()).file; };

    const auto own = writePreset ("Lead");
    EXPECT_EQ (fileFor (own.getFullPathName()), own);

    // In turn: another name, another vendor, a wrong extension, no XML, no file, and a folder.
    for (const auto& other :
         { writePreset ("Rhythm"),
           writeFile (home().getChildFile ("bob.Tarvo"), presetText ("Lead").replace ("Ann", "Bob")),
           writeFile (home().getChildFile ("backup.xml"), presetText ("Lead")),
           writeFile (home().getChildFile ("diary.Tarvo"), "Dear diary"), home().getChildFile ("missing.Tarvo"),
           home() })
        EXPECT_EQ (fileFor (other.getFullPathName()), juce::File()) << other.getFullPathName();

    EXPECT_EQ (fileFor (own.getRelativePathFrom (juce::File::getCurrentWorkingDirectory())), juce::File());
}

TEST (PresetFile, AFailedWriteIsReportedAndLeavesWhatWasThere)
{
    const auto file = writePreset ("Lead");
    const auto folder = file.getParentDirectory();
    auto preset = readFromFile (presetText ("New"));

    EXPECT_FALSE (withFullDisk ([&] { return preset.saveFile (file); }));
    EXPECT_FALSE (preset.saveFile (folder));
    EXPECT_FALSE (preset.saveFile (file.getChildFile ("below a file.Tarvo")));
    EXPECT_FALSE (preset.saveFile ({}));
    EXPECT_FALSE (readFromFile ("no state").saveFile (file));

    EXPECT_EQ (file.loadFileAsString(), presetText ("Lead"));
    // A temporary file left behind by a failed write would raise this count.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}
