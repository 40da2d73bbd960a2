/*
 * Checks what happens to the sound, the title and the undo history when a preset arrives from a
 * file or from the clipboard. The title stands for the selected preset, with a star when the sound
 * has been changed since. A load moves the values, the preset and the dirty flag in one
 * transaction, so a single undo or redo has to bring back all three. The case tables feed in
 * damaged input and state which parts of it are still used.
 */
#include <PresetTestSupport.h>

using namespace test;
using namespace Orvek_JUCE::Preset;

TEST (PresetLoading, IsOneUndoableStepForSoundPresetAndDirtyFlag)
{
    Pedal pedal;
    pedal.load (writePreset ("A", toneState ("0.25")));

    // The tree has not heard of this move when the next load begins.
    pedal->undoManager.beginNewTransaction();
    // The move belongs to its own transaction. The load must first put it into the tree, or the
    // undo below would return to a clean A with 0.25 instead of "A*" with 0.75.
    pedal.set ("tone", 0.75f);

    NewsLog news (pedal);
    // Reading the log empties it, so each switch is judged by its own news.
    const auto expectAfterSwitch = [&] (const char* title, float tone)
    {
        EXPECT_EQ (pedal.title(), title);
        EXPECT_EQ (pedal.get ("tone"), tone) << title;
        EXPECT_EQ (news.take(), "dirty selected") << title;
    };

    pedal.load (writePreset ("B", toneState ("1")));
    expectAfterSwitch ("B", 1.0f);
    pedal.undo();
    expectAfterSwitch ("A*", 0.75f);
    pedal.redo();
    expectAfterSwitch ("B", 1.0f);

    pedal.set ("tone", 0.0f);
    EXPECT_EQ (pedal.title(), "B*");
}

TEST (PresetLoading, IgnoresWhatIsNoPreset)
{
    Pedal pedal;
    NewsLog news (pedal);

    pedal.presets().loadPresetSafe (nullptr);
    pedal.load (home().getChildFile ("missing.Tarvo"));

    EXPECT_EQ (pedal.title(), "INIT");
    EXPECT_EQ (news.take(), "");
    EXPECT_FALSE (pedal->undoManager.canUndo());
}

TEST (PresetLoading, LeavesEveryParameterInTheTreeAndInRange)
{
    // The tone stands at 0.75 before each load, so 0.75 means that it was left alone. The first
    // child element is taken as the state: another element before the parameters hides them, stray
    // text does not. A parameter that is not named keeps its value, one without a usable number
    // gets its default 0.5, and numbers out of range are clamped, so 7 gives 1 and -1e999 gives 0.
    const std::pair<juce::String, float> cases[] { { "<extra_info/>" + toneState ("0"), 0.75f },
                                                   { "stray text" + toneState ("0"), 0.0f },
                                                   { presetText ("Nested"), 0.75f },
                                                   { "<Prams><PARAM id='wah' value='1'/><PARAM/></Prams>", 0.75f },
                                                   { "<Prams><PARAM id='tone'/></Prams>", 0.5f },
                                                   { toneState ("nan"), 0.5f },
                                                   { toneState ("7"), 1.0f },
                                                   { toneState ("-1e999"), 0.0f } };
    Pedal pedal;

    for (const auto& [children, tone] : cases)
    {
        pedal.edit ({ { "tone", 0.75f } });
        pedal.load (writePreset ("Odd", children));

        EXPECT_EQ (pedal.title(), "Odd") << children;
        EXPECT_EQ (pedal.get ("tone"), tone) << children;
        EXPECT_TRUE (pedal.hasSoundParameters()) << children;
    }
}

TEST (DirtyFlag, IsAnnouncedOnceAndOnlyUndoTakesItBack)
{
    Pedal pedal;
    NewsLog news (pedal);

    pedal.edit ({ { "tone", 1.0f } });
    EXPECT_EQ (news.take(), "dirty");

    // This returns the tone to INIT's own 0.5, yet the flag stays set and no news is sent. An edit
    // does not compare values with the preset, but undo and redo do, which is why the redo below
    // clears the star.
    pedal.edit ({ { "tone", 0.5f } });
    pedal.undo();
    EXPECT_EQ (pedal.title(), "INIT*");
    EXPECT_EQ (news.take(), "");

    pedal.redo();
    EXPECT_EQ (pedal.title(), "INIT");
    EXPECT_EQ (news.take(), "dirty");
}

TEST (DirtyFlag, UndoFindsItsWayBackToAHandWrittenPreset)
{
    // Out of order, incomplete, out of range, and with numbers that no float holds.
    Pedal pedal;
    // Numbers such as 0.1 and -3.3 are rounded when stored as floats, and 120 is limited. The
    // comparison has to use the values as the parameters hold them, or undo would never find the
    // preset unchanged.
    pedal.load (writePreset ("Rough", "<Prams><PARAM id='sustain' value='.3'/><PARAM id='input_level' value='-3.3'/>"
                                      "<PARAM id='doubling' value='0.1'/><PARAM id='mix' value='120'/></Prams>"));

    pedal.edit ({ { "volume", 1.0f } });
    pedal.edit ({ { "sustain", 1.0f }, { "input_level", 6.0f }, { "doubling", 9.0f } });
    pedal.edit ({ { "mix", 0.0f } });

    // The undos take back the mix, then the three values set together, then the volume, which
    // gives a clean "Rough". The fourth takes back the load itself.
    for (const auto* title : { "Rough*", "Rough*", "Rough", "INIT" })
    {
        pedal.undo();
        EXPECT_EQ (pedal.title(), title);
    }

    pedal.redo();
    pedal.edit ({ { "sustain", 1.0f }, { "input_level", 6.0f }, { "doubling", 9.0f } });
    pedal.undo();
    EXPECT_EQ (pedal.title(), "Rough") << "after a step that changed several parameters";

    pedal.redo();
    EXPECT_EQ (pedal.title(), "Rough*");
}

TEST (PresetClipboard, CarriesPresetAndChangesToAnotherInstanceAsOneStep)
{
    Pedal source, target;
    source.load (writePreset ("Lead"));
    source.set ("volume", 1.0f);

    // The volume was set without flushing the tree, so the text must include a move that is still
    // pending.
    const auto text = createClipboardText (source.presets());
    EXPECT_THAT (text.toStdString(), testing::HasSubstr ("<preset_and_state>\r\n  <Preset_State preset_dirty=\"1\">"));
    EXPECT_THAT (text.toStdString(), testing::EndsWith ("</Prams>\r\n</preset_and_state>\r\n"));

    const auto before = target.save();
    loadClipboardText (target.presets(), text);
    EXPECT_EQ (target.save(), source.save());

    target.undo();
    EXPECT_EQ (target.save(), before);
}

TEST (PresetClipboard, TakesWhatItCanFromIncompleteText)
{
    const auto wrap = [] (const juce::String& children)
    { return "<preset_and_state>" + children + "</preset_and_state>"; };
    const auto foreign = presetText ("Big", toneState ("0")).replace ("Tarvo_Zazu", "Tarvo");

    // Empty text or a root in the wrong case changes nothing. Values without a preset select INIT,
    // and a state without a preset keeps Lead but takes the flag. A preset for another edition,
    // refused when it comes from a file, is accepted here, and its own value 0 is not applied: the
    // sound comes from the values beside it or stays at 0.25.
    const std::tuple<juce::String, const char*, float> cases[] {
        { "", "Lead", 0.25f },
        { wrap (toneState ("1")).replace ("preset_and", "PRESET_AND"), "Lead", 0.25f },
        { wrap (toneState ("1")), "INIT", 1.0f },
        { wrap ("<Preset_State preset_dirty='1'/>" + toneState ("1")), "Lead*", 1.0f },
        { wrap ("<Preset_State>" + foreign + "</Preset_State>" + toneState ("1")), "Big", 1.0f },
        { wrap ("<Preset_State>" + foreign + "</Preset_State>"), "Big", 0.25f }
    };

    for (const auto& [text, title, tone] : cases)
    {
        Pedal pedal;
        pedal.load (writePreset ("Lead"));
        loadClipboardText (pedal.presets(), text);

        EXPECT_EQ (pedal.title(), title) << text;
        EXPECT_EQ (pedal.get ("tone"), tone) << text;
    }
}
