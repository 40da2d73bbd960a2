/*
 * Drives the window that saves a preset through a real editor, as a user would, and then reads
 * back the files it wrote. The fixture adds helpers that fill in the fields, save, and check that
 * the window has stayed open, while describe() turns a preset file into one string to compare.
 * Fades and message boxes need the message loop, so a test waits with hasOpened() or hasClosed()
 * between steps. It must also dismiss a box with answer() before it ends, because TearDown fails
 * on a dialog that is left.
 */
#include "TestEditor.h"

using namespace test;

namespace
{
struct PresetSaveWindow : EditorTest
{
    /** As "name|author|category|comment". */
    juce::String fields() const
    {
        return window.presetNameField.getText() + "|" + window.authorField.getText() + "|"
               + window.categoryField.getText() + "|" + window.commentEditor.getText();
    }

    // Edits through the label's own text editor and ends with Return, so that the label takes the
    // text over as it does from a user. The editor exists only after showEditor(), hence the
    // order.
    static void type (juce::Label& field, const juce::String& text)
    {
        field.showEditor();
        field.getCurrentTextEditor()->setText (text);
        field.getCurrentTextEditor()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        settle();
    }

    /** Opens the window, fills it in and clicks "Save". */
    void saveAs (const juce::String& name, const juce::String& author)
    {
        // Goes through the button, so the window must be closed beforehand. A failed ASSERT leaves
        // only this helper, and the calling test runs on.
        click (button ("saveAsButton"));
        ASSERT_TRUE (hasOpened (window));

        type (window.presetNameField, name);
        type (window.authorField, author);
        click (window.saveButton);
    }

    // The window counts as open only if it is also enabled, which it is not while a message box
    // asks something.
    bool isStillOpen() const
    {
        // Had it begun to close, the next display refresh would hide the dimmer.
        pumpMessages (60);
        return window.isVisible() && window.isEnabled() && editor->dimmer.isVisible() && ! panelsAreEnabled();
    }

    // Refers into the editor, which the base class creates first. It dangles after editor.reset(),
    // so tests must not touch it from then on.
    Orvek_JUCE::PresetSaveWindow& window = editor->presetSaveWindow;
};

TEST_F (PresetSaveWindow, SavesTheCurrentSoundInTheAuthorsFolderAndCloses)
{
    pedal.set ("tone", 0.75f);
    choose ("Save As");
    ASSERT_TRUE (hasOpened (window));

    type (window.presetNameField, "Velcro");
    type (window.authorField, "Bo");
    type (window.categoryField, "Lead");
    window.commentEditor.insertTextAtCaret ("Neck pickup");
    // Return starts a new line here, whereas in the three labels it ends the edit.
    window.commentEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    window.commentEditor.insertTextAtCaret ("Loud");
    click (window.saveButton);

    ASSERT_TRUE (hasClosed (window));
    EXPECT_EQ (describe (userPresetFile ("Bo/Velcro.Tarvo")), "Velcro|Bo|Lead|0|Neck pickup\nLoud|0.75");
    EXPECT_EQ (title(), "Velcro");
}

TEST_F (PresetSaveWindow, ADoubleClickSavesOnce)
{
    ASSERT_TRUE (open (window));
    // triggerClick() only posts its click, so that one is still pending when the next line clicks
    // again.
    window.saveButton.triggerClick();
    click (window.saveButton);

    // The fade starts at the next display refresh, and a click after that must do nothing either.
    ASSERT_TRUE (pumpUntil ([this] { return ! editor->dimmer.isVisible(); }));
    click (window.saveButton);

    // A second save would have found the first one's file and asked about overwriting it. The
    // empty answer shows that no box came up.
    EXPECT_EQ (answer ("Cancel"), "");
    EXPECT_TRUE (hasClosed (window));
    EXPECT_EQ (presetFilesInHome().size(), 1);
}

TEST_F (PresetSaveWindow, CancelWritesNothing)
{
    ASSERT_TRUE (open (window));
    click (window.cancelButton);

    ASSERT_TRUE (hasClosed (window));
    EXPECT_TRUE (presetFilesInHome().isEmpty());
}

TEST_F (PresetSaveWindow, ProposesThePresetsDetailsButNeverTheDefaultsNameOrTheMaker)
{
    // prepareToShow() fills in the fields without opening the window, so the cases can follow each
    // other without waiting for fades.
    const auto proposal = [this]
    {
        window.prepareToShow();
        return fields();
    };

    EXPECT_EQ (proposal(), "Preset Name|User||");

    const auto file = select ({ .name = "Wool", .category = "Bass", .comment = "Dark" });
    EXPECT_EQ (proposal(), "Wool|Ann|Bass|Dark");

    // As the default, the sound keeps its author Ann but loses its name, category and comment in
    // the proposal.
    choose ("Save As Default");
    EXPECT_EQ (proposal(), "Preset Name|Ann||");

    choose ("INIT");
    EXPECT_EQ (proposal(), "INIT|User||");

    // The maker's name is replaced by "User" as author, while the preset's own name and comment
    // stay.
    select ({ .name = "Forged", .vendor = "ORVEK", .comment = "Hm" });
    EXPECT_EQ (proposal(), "Forged|User||Hm");

    pedal.presets().deletePreset (file);
    EXPECT_EQ (proposal(), "Preset Name|User||") << "with nothing selected";
}

TEST_F (PresetSaveWindow, OnlyTheCategoryMayBeCleared)
{
    select ({ .name = "Wool", .category = "Bass" });
    ASSERT_TRUE (open (window));

    // Two blanks count as no text: name and author go back to what they were, and the category
    // becomes empty.
    for (auto* field : { &window.presetNameField, &window.authorField, &window.categoryField })
        type (*field, "  ");

    EXPECT_EQ (fields(), "Wool|Ann||");
}

TEST_F (PresetSaveWindow, RefusesTheMakersNameAsAuthor)
{
    // The odd mix of capitals shows that the comparison ignores case.
    saveAs ("Mine", "oRVeK");
    EXPECT_FALSE (window.isEnabled());
    EXPECT_EQ (answer ("OK"), "Invalid Author's Name. This Author's name can't be used since it is used as a "
                              "Factory name.\nPlease try another name");

    EXPECT_TRUE (isStillOpen());
    // Only the refused author is reset to the proposed "User"; the typed name stays.
    EXPECT_EQ (fields(), "Mine|User||");
    EXPECT_TRUE (presetFilesInHome().isEmpty());
}

TEST_F (PresetSaveWindow, AsksBeforeReplacingAFileAndThenReplacesThatFile)
{
    // Differs from the loaded preset in name, author and favourite mark, so the checks below can
    // tell which file was written and what was kept of it.
    const auto namesake = PresetOnDisk { .name = "Gated", .vendor = "Bo", .favourite = true }.write();
    const auto selected = select ({ .name = "Wool" });
    pedal.set ("tone", 0.75f);

    saveAs ("Gated", "Bo");
    EXPECT_FALSE (window.isEnabled());
    EXPECT_EQ (answer ("Cancel"), overwriteQuestion);
    EXPECT_TRUE (isStillOpen());
    EXPECT_EQ (describe (namesake), "Gated|Bo||1||0.25");

    // The fields still hold "Gated" and "Bo" after the cancel, so a second click is enough to get
    // the question again.
    click (window.saveButton);
    EXPECT_EQ (answer ("OK"), overwriteQuestion);
    ASSERT_TRUE (hasClosed (window));
    // Only the tone changes, from 0.25 to 0.75; the favourite mark of the replaced file survives.
    // The preset that was loaded, Wool, stays as it was on disk.
    EXPECT_EQ (describe (namesake), "Gated|Bo||1||0.75");
    EXPECT_EQ (describe (selected), "Wool|Ann||0||0.25");
    EXPECT_EQ (title(), "Gated");
}

TEST_F (PresetSaveWindow, WhateverIsTypedTheFileLandsInAnAuthorsFolder)
{
    const auto outside = home().getChildFile ("outside").getFullPathName();
    // Common file systems allow 255 bytes in a name, so this one has to be shortened.
    const auto veryLong = juce::String::repeatedString (juce::String::charToString (0x20ac), 300); // 900 bytes

    for (const auto& [name, author] : std::vector<std::pair<juce::String, juce::String>> {
             { "../x", ".." }, { outside, outside }, { "~", "~" }, { "a/b", "." }, { veryLong, veryLong } })
    {
        saveAs (name, author);
        ASSERT_TRUE (hasClosed (window)) << name;

        const auto files = presetFilesInHome();
        ASSERT_EQ (files.size(), 1) << name;
        // The file must lie exactly one folder below the user's preset folder. With "../x" by
        // "..", a path taken literally would climb out of it.
        EXPECT_EQ (files[0].getParentDirectory().getParentDirectory(), userPresetFile ({})) << name;
        // The text inside the file is kept as typed; only the path is altered.
        EXPECT_EQ (describe (files[0]), name + "|" + author + "||0||0.5");
        // The two are the built-in INIT and the file just saved.
        EXPECT_EQ (pedal.presets().getPresets().size(), 2u) << "the rescan finds it";

        // Without this the next round would find two files.
        files[0].deleteFile();
    }
}

TEST (LegalFileName, ChangesOnlyWhatSomeSystemWouldRefuse)
{
    // A trailing dot is only a problem at the very end, so "v1." is left alone before ".x" but
    // "Jr." gets an underscore. Windows reserves device names such as nul and com1 with any
    // extension and in any case, so those get a prefix, while "Comp" merely starts like one.
    for (const auto& [text, extension, expected] : { std::tuple { "Lead #2, v1.", ".x", "Lead #2, v1..x" },
                                                     { "a/b\\c:d*e?f\"g<h>i|j\tk", "", "a_b_c_d_e_f_g_h_i_j_k" },
                                                     { "Jr.", "", "Jr._" },
                                                     { "nul", ".x", "_nul.x" },
                                                     { "Com1.old", "", "_Com1.old" },
                                                     { "Comp", "", "Comp" },
                                                     { "", "", "_" } })
        EXPECT_EQ (Orvek_JUCE::Files::toLegalName (text, extension), expected);
}

TEST_F (PresetSaveWindow, AFailedSaveIsReportedAndCanBeTriedAgain)
{
    const auto file = userPresetFile ("Bo/Velcro.Tarvo");
    // Puts a folder with a file inside where the preset should go.
    obstruct (file);
    pedal.set ("tone", 0.75f);

    saveAs ("Velcro", "Bo");
    EXPECT_EQ (answer ("OK"), saveFailure);
    EXPECT_TRUE (isStillOpen());
    EXPECT_EQ (fields(), "Velcro|Bo||");
    EXPECT_EQ (title(), "INIT*");

    // The path is a folder that isn't empty, so a plain deleteFile() would not clear it. The retry
    // then works with the fields as they are.
    file.deleteRecursively();
    click (window.saveButton);
    ASSERT_TRUE (hasClosed (window));
    EXPECT_EQ (describe (file), "Velcro|Bo||0||0.75");
}

TEST_F (PresetSaveWindow, ClosingTheEditorTakesItsQuestionAlong)
{
    const auto file = select ({ .name = "Wool" });
    pedal.set ("tone", 0.75f);
    saveAs ("Wool", "Ann");
    // Proves that the overwrite question was up; otherwise the empty answer below would mean
    // nothing.
    ASSERT_NE (openDialog<juce::AlertWindow>(), nullptr);

    editor.reset();
    EXPECT_EQ (answer ("OK"), "");
    EXPECT_EQ (describe (file), "Wool|Ann||0||0.25");
}
} // namespace
