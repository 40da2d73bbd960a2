#include "TestEditor.h"

#include <Mutator.h>

using namespace test;

namespace
{
using Clipboard = EditorTest;

TEST_F (Clipboard, CarriesAPresetWithItsEditsToAnotherInstanceAsOneUndoableStep)
{
    const Instance other;
    select ({ .name = "Wool" });
    pedal.set ("sustain", 0.75f);

    choose ("Copy");
    other.choose ("Paste");
    EXPECT_EQ (other.title(), "Wool*");
    EXPECT_EQ (other.pedal.get ("tone"), 0.25f);
    EXPECT_EQ (other.pedal.get ("sustain"), 0.75f);

    click (other.button ("undoButton"));
    EXPECT_EQ (other.title(), "INIT");
    EXPECT_EQ (other.pedal.get ("tone"), 0.5f);
    EXPECT_EQ (other.pedal.get ("sustain"), 0.5f);
}

TEST_F (Clipboard, DamagedTextCanBePastedAndSavedWithoutHarm)
{
    // Off the screen, because JUCE asserts when it draws a character that no installed font has.
    editor->removeFromDesktop();

    const auto source = writeFile (home().getChildFile ("w.Tarvo"), presetText ("Wool"));
    pedal.load (source);
    choose ("Copy");

    // The name of the temporary home would make every run a different one.
    const auto original =
        juce::SystemClipboard::getTextFromClipboard().replace (home().getFullPathName(), "~").toStdString();

    // JUCE asks the desktop for its theme, and the program that answers writes here.
    const auto desktopsCache = home().getChildFile (".cache");

    constexpr int rounds = 1000;
    Mutator mutator (5);
    int taken = 0;

    for (int round = 0; round < rounds && ! HasFailure(); ++round)
    {
        const auto input = mutator.mutate (original);
        SCOPED_TRACE (input.substr (0, 4000));

        // As the system's clipboard may, this puts invalid UTF-8 into a String.
        const juce::CharPointer_UTF8 first (input.data()), last (input.data() + input.size());
        juce::SystemClipboard::copyTextToClipboard ({ first, last });

        const auto previous = pedal.presets().getSelectedPreset();
        choose ("Paste");
        EXPECT_TRUE (pedal.hasSoundParameters());

        if (pedal.presets().getSelectedPreset() == previous)
            continue;

        ++taken;

        // The save window proposes whatever name and author came with the text.
        editor->presetSaveWindow.prepareToShow();
        editor->presetSaveWindow.saveButton.onClick();
        answer ("OK");

        for (const auto& file : home().findChildFiles (juce::File::findFiles, true))
        {
            if (file.getParentDirectory().getParentDirectory() == userPresetFile ({}))
                file.deleteFile();
            else
                EXPECT_TRUE (file == source || file == settingsFile() || file.isAChildOf (desktopsCache))
                    << file.getFullPathName();
        }
    }

    EXPECT_EQ (source.loadFileAsString(), presetText ("Wool"));
    EXPECT_GT (taken, rounds / 5) << "too few inputs got past the parser to prove anything";
}
} // namespace
