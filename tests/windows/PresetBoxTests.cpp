/*
 * Works the preset box and the undo buttons as a user would, and checks the title, the sound and
 * the files that result. A star after the title marks unsaved edits, and the tone value tells
 * which sound is loaded: 0.5 for the factory preset INIT and 0.25 for a preset file that names no
 * other. Presets written to disk are listed only after a rescan. The last tests change things from
 * another thread and expect the editor to follow once the message thread runs.
 */
#include "TestEditor.h"

#include <thread>

using namespace test;

namespace
{
struct PresetBox : EditorTest
{
    /** The titles that a number of clicks on an arrow lead through. */
    juce::String step (const juce::String& arrow, int clicks)
    {
        juce::StringArray titles;

        while (titles.size() < clicks)
        {
            click (button (arrow));
            titles.add (title());
        }

        return titles.joinIntoString (" ");
    }

    /** Lists A, B and C after INIT. A folder each fixes their order. */
    void addThreePresets()
    {
        for (const juce::String name : { "A", "B", "C" })
        {
            PresetOnDisk { .name = name }.writeTo (fileOf (name));
            pedal.presets().setUserPresetPath (fileOf (name).getParentDirectory());
        }

        choose ("Rescan Presets");
    }

    static juce::File fileOf (const juce::String& name) { return home().getChildFile (name + "/preset.Tarvo"); }

    // These refer to buttons inside the editor, so a test must not use them once it has reset the
    // editor.
    juce::Button& heart = button ("favoriteButton");
    juce::Button& undo = button ("undoButton");
    juce::Button& redo = button ("redoButton");
};

TEST_F (PresetBox, ArrowsGoRoundThePresetsThroughTheFactoryPreset)
{
    pedal.set ("tone", 0.75f);
    EXPECT_EQ (step ("Next", 1), "INIT*") << "a single preset leaves nowhere to go";

    addThreePresets();
    // Going round loads INIT afresh, which is why the star and the 0.75 from the edit above are
    // gone at the end.
    EXPECT_EQ (step ("Next", 4), "A B C INIT");
    EXPECT_EQ (pedal.get ("tone"), 0.5f);
    EXPECT_EQ (step ("Prev", 5), "C B A INIT C");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
}

TEST_F (PresetBox, ArrowsGetPastTwoFilesThatHoldTheSamePreset)
{
    addThreePresets();
    // Two entries now have the same name and author. An arrow that found its place by those alone
    // would return to the first A each time and never reach C.
    PresetOnDisk { .name = "A" }.writeTo (fileOf ("B"));
    choose ("Rescan Presets");

    EXPECT_EQ (step ("Next", 4), "A A C INIT");
    EXPECT_EQ (step ("Prev", 4), "C A A INIT");
}

TEST_F (PresetBox, ArrowsReadTheFileAfreshAndStopSilentlyAtAMissingOne)
{
    addThreePresets();
    PresetOnDisk { .name = "A", .tone = "0.125" }.writeTo (fileOf ("A"));
    EXPECT_EQ (step ("Next", 1), "A");
    EXPECT_EQ (pedal.get ("tone"), 0.125f);

    choose ("B");
    // No rescan follows, so the list still holds C and the arrow tries to load it; the failure has
    // to leave B selected.
    fileOf ("C").deleteFile();
    EXPECT_EQ (step ("Next", 1), "B");
}

TEST_F (PresetBox, WithNothingSelectedTheHeartIsDisabledAndTheArrowsStartAtEitherEnd)
{
    addThreePresets();

    for (const auto& [doomed, arrow, expected] : { std::tuple { "A", "Prev", "C" }, { "B", "Next", "INIT" } })
    {
        choose (doomed);
        // Deleting a preset falls back to the default one. Making the doomed preset the default
        // itself leaves nothing to fall back to, and so nothing selected.
        choose ("Save As Default");
        pedal.presets().deletePreset (fileOf (doomed));
        EXPECT_EQ (title(), "");
        EXPECT_FALSE (heart.isEnabled());

        EXPECT_EQ (step (arrow, 1), expected);
        EXPECT_TRUE (heart.isEnabled());
    }
}

TEST_F (PresetBox, CursorKeysLeaveTheSelectedPresetsNameInPlace)
{
    addThreePresets();
    // A juce::ComboBox moves its own selection on cursor keys, which would put a name in the box
    // without loading that preset.
    static_cast<juce::Component&> (comboBox()).keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (title(), "INIT");
}

//==============================================================================
TEST_F (PresetBox, HeartWritesTheFlagButNotTheUnsavedSound)
{
    const auto file = select ({ .name = "Wool", .comment = "Dark" });
    pedal.set ("tone", 0.75f);

    click (heart);
    // The fields are name, author, category, favourite, comment and tone. The flag has become 1
    // while the tone is still the stored 0.25, although 0.75 is playing.
    EXPECT_EQ (describe (file), "Wool|Ann||1|Dark|0.25");
    EXPECT_TRUE (menuItem ("Favorite").isEnabled);
    EXPECT_EQ (title(), "Wool*");
    EXPECT_EQ (pedal.get ("tone"), 0.75f);

    choose ("INIT");
    EXPECT_FALSE (heart.getToggleState());
    choose ("Wool");
    EXPECT_TRUE (heart.getToggleState());

    click (heart);
    EXPECT_EQ (describe (file), "Wool|Ann||0|Dark|0.25");
    EXPECT_FALSE (menuItem ("Favorite").isEnabled);
}

TEST_F (PresetBox, HeartLeavesTheUndoHistoryWorking)
{
    select ({ .name = "Wool" });
    pedal.edit ({ { "tone", 0.75f } });
    click (heart);

    click (undo);
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
}

TEST_F (PresetBox, HeartGoesBackWhenItsFileCannotBeWritten)
{
    // The select runs first, so the preset loads from a sound file and only the later write fails.
    obstruct (select ({ .name = "Wool" }));

    click (heart);
    EXPECT_EQ (answer ("OK"), saveFailure);
    EXPECT_FALSE (heart.getToggleState());
    EXPECT_FALSE (pedal.presets().getSelectedPreset()->favourite);
}

TEST_F (PresetBox, HeartOfTheFactoryPresetWritesNothingAndReportsNothing)
{
    click (heart);
    EXPECT_EQ (answer ("OK"), "");
    EXPECT_TRUE (presetFilesInHome().isEmpty());
}

//==============================================================================
TEST_F (PresetBox, UndoingTheEditsTakesTheStarAwayAndUndoingTheLoadThePreset)
{
    EXPECT_FALSE (undo.isEnabled() || redo.isEnabled());

    select ({ .name = "Wool" });
    pedal.edit ({ { "tone", 0.75f } });
    EXPECT_EQ (title(), "Wool*");

    struct Step
    {
        juce::Button& button;
        const char* title;
        float tone;
        bool canUndo, canRedo;
    };

    // Loading Wool and editing it are two steps of history. The first undo returns the tone to
    // 0.25, the second takes back the load and ends at INIT with 0.5; the redos go the same way
    // forward.
    for (const auto& expected :
         { Step { undo, "Wool", 0.25f, true, true }, Step { undo, "INIT", 0.5f, false, true },
           Step { redo, "Wool", 0.25f, true, true }, Step { redo, "Wool*", 0.75f, true, false } })
    {
        click (expected.button);
        EXPECT_EQ (title(), expected.title);
        EXPECT_EQ (pedal.get ("tone"), expected.tone);
        EXPECT_EQ (undo.isEnabled(), expected.canUndo);
        EXPECT_EQ (redo.isEnabled(), expected.canRedo);
    }

    pedal.restore (pedal.save());
    settle();
    EXPECT_FALSE (undo.isEnabled() || redo.isEnabled()) << "a restored project has no history";
}

//==============================================================================
TEST_F (PresetBox, UndoTakesBackAnEditMadeJustBeforeIt)
{
    select ({ .name = "Wool" });
    // Separates the edit from the load before it; in one transaction, a single undo would take
    // back both and end at INIT.
    pedal->undoManager.beginNewTransaction();
    pedal.set ("tone", 0.75f);

    // Called directly and not through click(), so the undo follows the edit at once and has to
    // include a change that may not have reached the history yet.
    undo.onClick();

    EXPECT_EQ (title(), "Wool");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);
}

TEST_F (PresetBox, AutomationBringsTheStar)
{
    std::thread ([this] { pedal.set ("tone", 0.75f); }).join();
    EXPECT_TRUE (pumpUntil ([this] { return title() == "INIT*"; }));
}

TEST_F (PresetBox, NewsFromAnotherThreadIsShownOnlyOnTheMessageThread)
{
    using Listener = Orvek_JUCE::Preset::PresetManager::Listener;
    auto& manager = pedal.presets();

    for (const auto news :
         { &Listener::presetListUpdated, &Listener::presetDirtyStatusChanged, &Listener::selectedPresetChanged })
    {
        // Two changes that the manager does not report by itself.
        const auto folder = "/folder" + juce::String (manager.presetFolders.size());
        manager.presetFolders.add (folder);
        manager.addFactoryPreset (Orvek_JUCE::Preset::PresetFile (*manager.getSelectedPreset()));
        const auto itemsBefore = comboBox().getNumItems();

        // The join blocks the message thread, so the counts right after it must be unchanged;
        // settle() then lets the news through. Each kind of news has to refresh both the menu and
        // the folder list.
        std::thread ([&] { manager.listeners.call (news); }).join();
        EXPECT_EQ (comboBox().getNumItems(), itemsBefore);
        EXPECT_EQ (findOrNull<juce::Label> (editor->settingWindow, folder), nullptr);

        settle();
        EXPECT_EQ (comboBox().getNumItems(), itemsBefore + 1);
        EXPECT_NE (findOrNull<juce::Label> (editor->settingWindow, folder), nullptr);
    }

    // News that is still on its way when the editor closes finds nobody.
    std::thread ([&] { manager.listeners.call (&Listener::presetListUpdated); }).join();
    // The message is still waiting at this point, so the editor has to be able to go before it is
    // delivered.
    editor.reset();
    EXPECT_TRUE (manager.listeners.isEmpty());
}
} // namespace
