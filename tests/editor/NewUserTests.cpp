/*
 * Plays one long session with real mouse and keyboard input, from the first turn of a knob to
 * closing the settings. The steps share one plug-in and one window and build on each other: the
 * tone of 0.2 set first is what the saved preset must hold and what undo must return to. Since the
 * display delivers input late, a step waits for the effect of its input before it goes on.
 */
#include "OpenWindow.h"
#include "User.h"

using namespace test;

// The condition is evaluated again on every poll. A fatal failure returns from the current
// function, so this can be used only where the return type is void.
#define ASSERT_SOON(condition) ASSERT_TRUE (user::waitUntil ([&] { return condition; }))

namespace
{
/** Someone who has just installed the plug-in, and has nothing but the mouse and the keyboard. */
struct NewUser : testing::Test
{
    void SetUp() override { window.putOnScreen(); }

    // Drags add to a start of 0.5: 50 of 250 pixels is 0.2 and gives 0.7, -75 is -0.3 and gives
    // 0.2, and 100 is 0.4 and gives 0.9. The star after the preset's name marks unsaved changes.
    void turnEachKnob()
    {
        // A knob's whole travel is 250 pixels.
        user::dragUp (window.volumeKnob, 50);
        user::dragUp (window.toneKnob, -75);
        user::dragUp (window.sustainKnob, 100);

        EXPECT_NEAR (plugin.get ("volume"), 0.7f, 0.001f);
        EXPECT_NEAR (plugin.get ("tone"), 0.2f, 0.001f);
        EXPECT_NEAR (plugin.get ("sustain"), 0.9f, 0.001f);
        ASSERT_SOON (presetName.getText() == "INIT*");
    }

    // The lit LED means that bypass is 0. The first press takes it to 1 and the second back to 0,
    // which leaves the pedal active for the next step. The switch shows its pressed picture just
    // while it is held.
    void stampOnTheSwitchTwice()
    {
        for (const auto wasLit : { true, false })
        {
            EXPECT_EQ (window.isLedLit(), wasLit);
            EXPECT_TRUE (looksLike (render (window.footSwitch), loadImage ("Switch_OFF_Kova_png"), 1));

            user::holdDown (window.footSwitch);
            EXPECT_TRUE (looksLike (render (window.footSwitch), loadImage ("Switch_ON_Kova_png"), 1));

            user::letGo();
            EXPECT_EQ (plugin.get ("bypass"), wasLit ? 1.0f : 0.0f);
            EXPECT_EQ (window.isLedLit(), ! wasLit);
        }
    }

    void switchOffAndOnAgain()
    {
        user::click (window.powerButton);
        ASSERT_SOON (plugin.get ("power") == 0.0f);

        // The dimmer is named as the target because pointAt() waits until the mouse is over its
        // target, and with the power off the foot switch is covered.
        user::pointAt (window.powerOffDimmer, window.footSwitch.getBounds().getCentre());
        user::xdotool ("click 1");

        user::click (window.powerButton);
        ASSERT_SOON (plugin.get ("power") == 1.0f);
        // Input is handled in the order it was sent. Once the second power click has worked, the
        // click on the dimmer has been dealt with too, so bypass needs no wait.
        EXPECT_EQ (plugin.get ("bypass"), 0.0f) << "the foot switch worked with the power off";
    }

    void saveAPreset()
    {
        auto& saveWindow = window.editor.presetSaveWindow;

        user::click (find (window.presetBox, "saveAsButton"));
        ASSERT_SOON (OpenWindow::isOpen (saveWindow));

        // The name field is clicked and the others are reached with Tab, so this also fixes the
        // focus order: name, author, category, comment.
        user::typeInto (saveWindow.presetNameField, "Wall of fuzz");
        user::tabInto (saveWindow.authorField, "Bo");
        user::tabInto (saveWindow.categoryField, "Lead");
        user::tabInto (saveWindow.commentEditor, "Neck pickup");
        user::click (saveWindow.saveButton);
        ASSERT_SOON (! saveWindow.isVisible() && presetName.getText() == "Wall of fuzz");

        // The author's name becomes the folder and the preset's name the file.
        const auto file = juce::parseXML (userPresetFile ("Bo/Wall of fuzz.Tarvo"));
        ASSERT_NE (file, nullptr);
        EXPECT_EQ (file->getStringAttribute ("category"), "Lead");
        EXPECT_EQ (file->getChildByName ("extra_info")->getStringAttribute ("comment"), "Neck pickup");

        const auto* tone = file->getChildByName ("Prams")->getChildByAttribute ("id", "tone");
        EXPECT_NEAR (tone->getDoubleAttribute ("value"), 0.2, 0.001);
    }

    void undoASlip()
    {
        // 150 of 250 pixels adds 0.6, so the tone goes from 0.2 to 0.8 before the undo.
        user::dragUp (window.toneKnob, 150);
        ASSERT_SOON (presetName.getText() == "Wall of fuzz*");

        user::click (find (window.topBar, "undoButton"));
        ASSERT_SOON (presetName.getText() == "Wall of fuzz");
        EXPECT_NEAR (plugin.get ("tone"), 0.2f, 0.001f);
        EXPECT_NEAR (window.toneKnob.getValue(), 0.2, 0.001);
    }

    void makeTheWindowSmaller()
    {
        user::click (window.scaleSelector);
        // The menu is modal while it is open. Keys sent before that would not reach it.
        ASSERT_SOON (juce::Component::getCurrentlyModalComponent() != nullptr);

        user::xdotool ("key Up Up Return");
        // Two entries up from 100% is 80%, and 80% of the full width of 804 is 643.2, cut to 643.
        ASSERT_SOON (window.editor.getPeer()->getBounds().getWidth() == 643);
        EXPECT_EQ (window.scaleSelector.getText(), "80%");
    }

    void readTheCredits()
    {
        user::click (window.logo);
        ASSERT_SOON (window.credits.isShowing());

        juce::StringArray lines;

        for (const auto* label : childrenOf<juce::Label> (window.credits))
            lines.add (label->getText());

        EXPECT_EQ (lines.joinIntoString ("|"),
                   "Tarvo by Orvek|GUI Design|Orvek|Development|Orvek|Version: " JucePlugin_VersionString);

        user::pointAt (window.creditsDimmer, { 20, 300 });
        user::xdotool ("click 1");
        ASSERT_SOON (! window.credits.isVisible() && ! window.creditsDimmer.isVisible());
    }

    void lookAtTheSettings()
    {
        user::click (window.settingButton);
        ASSERT_SOON (OpenWindow::isOpen (window.editor.settingWindow));
        EXPECT_FALSE (window.pedal.isEnabled());

        user::click (window.editor.settingWindow.cancelButton);
        ASSERT_SOON (! window.editor.settingWindow.isVisible() && window.pedal.isEnabled());
    }

    // The order of these members matters: the window needs the plug-in and presetName needs the
    // window. Destruction runs the other way, so the editor goes before its processor.
    Pedal plugin;
    OpenWindow window { plugin };
    juce::ComboBox& presetName = find<juce::ComboBox> (window.presetBox);
};
} // namespace

TEST_F (NewUser, TriesOutTheWholeWindow)
{
    // A fatal failure inside a step ends just that step. The wrapper ends the test as well, as
    // later steps rely on what earlier ones left behind.
    ASSERT_NO_FATAL_FAILURE (turnEachKnob());
    ASSERT_NO_FATAL_FAILURE (stampOnTheSwitchTwice());
    ASSERT_NO_FATAL_FAILURE (switchOffAndOnAgain());
    ASSERT_NO_FATAL_FAILURE (saveAPreset());
    ASSERT_NO_FATAL_FAILURE (undoASlip());
    ASSERT_NO_FATAL_FAILURE (makeTheWindowSmaller());
    ASSERT_NO_FATAL_FAILURE (readTheCredits());
    ASSERT_NO_FATAL_FAILURE (lookAtTheSettings());
}
