/*
 * Feeds damaged and oversized documents to the ways a preset, project or settings file gets into
 * the plug-in. The Mutated fixture sets up a good document, and feed() damages copies of it, hands
 * them to the test's function and checks the aftermath each time. The HostileXml tests pin down
 * the limits from both sides: what the parser must refuse, and what it must still accept.
 */
#include <Mutator.h>
#include <PresetTestSupport.h>

#include <fstream>

using namespace test;
using namespace Orvek_JUCE;

namespace
{
constexpr auto repeated = juce::String::repeatedString;

/** Repeats a text with a new number in place of its "#". */
juce::String numbered (const juce::String& text, int count)
{
    // Counts down, so numbered ("<b#/>", 3) gives "<b3/><b2/><b1/>". The names all differ, and a
    // count of 0 gives an empty text.
    juce::String result;

    while (count > 0)
        result += text.replace ("#", juce::String (count--));

    return result;
}

/** Feeds damaged copies of a good document to the plug-in. The document points at a file of the
    user's, which must come to no harm whatever the user then does with the selected preset. */
class Mutated : public testing::Test
{
protected:
    Mutated()
    {
        // The preset names the diary as its own file, so a later delete has something to endanger.
        pedal.presets().loadPresetSafe (std::make_unique<Preset::PresetFile> (
            "Lead", "Ann", *pedal.presets().saveParameterState(), "Solo", false, diary, juce::StringArray()));
        // Set after the preset is loaded, so the saved state differs from the preset it came from.
        pedal.set ("tone", 1.0f);
    }

    /** The function hands one input over, and says whether it took effect. */
    template <typename Function>
    void feed (const juce::String& original, unsigned seed, Function&& take)
    {
        constexpr int rounds = 1500;
        // The state of a new plug-in, titled "INIT". Restoring it in each round keeps rounds
        // independent and lets a changed title show that an input took effect.
        const auto start = Pedal().save();
        // A fixed seed gives the same inputs on every run, so a failure can be repeated.
        Mutator mutator (seed);
        int taken = 0;

        // The name of the temporary home would make every run a different one.
        const auto text = original.replace (home().getFullPathName(), "~").toStdString();

        for (int round = 0; round < rounds; ++round)
        {
            const auto input = mutator.mutate (text);
            SCOPED_TRACE (input.substr (0, 4000));

            pedal.restore (start);
            taken += take (input) ? 1 : 0;

            checkAftermath();

            // Stops at the first bad input, which the trace above then names.
            if (HasFailure())
                return;
        }

        // With 1500 rounds, more than 300 inputs must take effect, and at least one must be
        // refused.
        EXPECT_GT (taken, rounds / 5) << "too few inputs got past the parser to prove anything";
        EXPECT_LT (taken, rounds);
    }

    static void writeBytes (const juce::File& file, const std::string& bytes)
    {
        // Binary mode keeps the damaged bytes as they are. The temporary stream closes at the end
        // of the statement, so the file is complete before anyone reads it.
        std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << bytes;
    }

    // These files are declared before the plug-in because the constructor's body needs the diary.
    const juce::File diary = writeFile (home().getChildFile ("diary.Tarvo"), "Dear diary");
    const juce::File download = userPresetFile ("download.Tarvo");
    Pedal pedal;

private:
    void checkAftermath()
    {
        EXPECT_TRUE (pedal.hasSoundParameters());
        EXPECT_THAT (pedal->processorInfo->mode->load(), testing::AnyOf (1, 2));

        const auto selected = pedal.presets().getSelectedPreset();
        const auto state = pedal.save();
        // Moves a parameter away so that the restore has something to put back. Saving again must
        // then give the same bytes as before.
        pedal.set ("mix", 12.3f);
        pedal.restore (state);
        EXPECT_EQ (pedal.save(), state) << "what was let in must not spoil the user's project";

        // Deletes the selected preset as a user might. If a damaged document could make the diary
        // count as that preset's file, it would be lost here.
        pedal.presets().deletePreset (selected->file);
        EXPECT_EQ (diary.loadFileAsString(), "Dear diary");

        // Any file beyond these three was created by an input and fails the round.
        for (const auto& file : home().findChildFiles (juce::File::findFiles, true))
            EXPECT_TRUE (file == diary || file == settingsFile() || file == download) << file.getFullPathName();
    }
};
} // namespace

TEST_F (Mutated, HostState)
{
    const auto state = pedal.save();

    // The first eight bytes are left out, so the damage goes to the text behind them. hostState()
    // makes a state of each damaged text again.
    feed (state.begin() + 8, 1,
          [&] (const std::string& input)
          {
              pedal.restore (hostState (input));
              return pedal.title() != "INIT";
          });
}

TEST_F (Mutated, ClipboardText)
{
    feed (Preset::createClipboardText (pedal.presets()), 2,
          [&] (const std::string& input)
          {
              // As the system's clipboard may, this puts invalid UTF-8 into a String.
              const juce::CharPointer_UTF8 first (input.data()), last (input.data() + input.size());
              Preset::loadClipboardText (pedal.presets(), { first, last });
              return pedal.title() != "INIT";
          });
}

TEST_F (Mutated, PresetFiles)
{
    feed (pedal.presets().getSelectedPreset()->toXML()->toString(), 3,
          [&] (const std::string& input)
          {
              writeBytes (download, input);
              // The folder scan meets the damaged file before it is loaded by name, so both ways
              // in are tried.
              pedal.presets().loadPresetsFromFolder();
              pedal.load (download);
              return pedal.title() != "INIT";
          });
}

TEST_F (Mutated, SettingsFiles)
{
    // The comma in the folder's name puts a possible separator into the stored settings.
    pedal.presets().setUserPresetPath (home().getChildFile ("loud, louder"));
    ASSERT_TRUE (pedal->settingManager->saveSetting (false));

    // An undamaged file now says 150, which a new plug-in would not have by itself, so reading 150
    // back shows that the file was accepted.
    feed (settingsFile().loadFileAsString().replace ("\"100\"", "\"150\""), 4,
          [&] (const std::string& input)
          {
              writeBytes (settingsFile(), input);
              // A new instance is needed for the damaged file to be read.
              pedal = Pedal();

              const auto percentage = pedal->guiResizeManager->percentage;
              EXPECT_TRUE (percentage >= 50 && percentage <= 200) << percentage;
              EXPECT_EQ (pedal.title(), "INIT");
              return percentage == 150;
          });
}

TEST (HostileXml, IsRefusedBeforeItCanHangExhaustTheStackOrReadPastItsEnd)
{
    // 200,000 nested elements would exhaust the stack of a parser that calls itself for each
    // level.
    const auto deep = repeated ("<a>", 200'000) + repeated ("</a>", 200'000);

    for (const auto& text : juce::StringArray {
             deep, "<a b='&#x", "<a><b/></a", "<!DOCTYPE a [ <!ENTITY e '&e;&e;'> ]><a>&e;</a>", "<a><?pi?>text</a>",
             "<a b='" + repeated ("&lt;", 20'000) + "'/>", "<a" + repeated (" b=''", 100) + "/>",
             "<a>" + numbered ("<b#/>", 2000) + "</a>", "<a>" + numbered ("<a b#=''/>", 2000) + "</a>" })
        EXPECT_EQ (Xml::parse (text), nullptr) << text.substring (0, 60);

    // The counterpart to the list above: markup inside an instruction, a quoted value, a comment
    // or CDATA is plain text and must not count as tags. An instruction before the root is
    // accepted too, while one inside it is refused above.
    EXPECT_NE (Xml::parse ("<?pi <a> ?><a b='>/>'><!-- <a> --><![CDATA[<a>]]>&lt;a&#62;<c /></a >"), nullptr);
}

// At this size, work that grows with the square of it would run far past the test's time limit.
TEST (HostileXml, AVeryWidePresetLoadsWithoutItsStrayText)
{
    constexpr int count = 1'500'000;
    const auto file = writePreset ("Wide", "<Prams><PARAM id='tone' value='1'/>" + repeated ("<a/>x", count)
                                               + "<PARAM id='tone' value='0.25'/></Prams>");
    Pedal pedal;
    pedal.load (file);

    EXPECT_EQ (pedal.get ("tone"), 0.25f);
    // The two PARAMs and 1,500,000 empty elements remain. Had the text between them been kept,
    // there would be nearly twice as many children. The last value given for tone wins.
    EXPECT_EQ (pedal.presets().getSelectedPreset()->state->getNumChildElements(), count + 2);
}

TEST (HostileXml, TheLimitsNeverCostAPresetOrAProjectThatWeWrote)
{
    // One character in the file, and a reference of seven in the host's state.
    const auto euro = juce::String::charToString (0x20ac);
    // 16,000 references of seven characters make 112,000 in the host's state, and they must pass,
    // though 20,000 references are refused above.
    const auto comment = repeated (euro, 16'000);
    const auto file = writePreset ("Long", toneState ("1") + "<extra_info comment='" + comment + "'/>");
    Pedal pedal, next;

    pedal.load (file);
    // Twice the length is refused when saving, and the last check shows that the file still holds
    // the old comment.
    EXPECT_FALSE (pedal.presets().savePreset ("Long", "Ann", "", false, file, comment + comment));
    next.restore (pedal.save());
    EXPECT_TRUE (next.presets().getSelectedPreset()->getComment() == comment);
    EXPECT_TRUE (Preset::PresetFile (file).getComment() == comment);
}
