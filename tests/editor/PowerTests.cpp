/*
 * Checks what the power switch enables and disables, including when the change comes from another
 * thread or while the settings window is open. findMismatches() compares the state of the window
 * with the expected one, and the tests look for an empty result. Two things can disable a panel,
 * the power and a floating window, and the fixture opens the settings first so that both apply at
 * once.
 */
#include "OpenWindow.h"

#include <thread>

using namespace test;

namespace
{
/** The names of the things that are not as they should be with the power on or off. */
juce::String findMismatches (const OpenWindow& w, bool powerIsOn)
{
    // Each entry is true when that part looks switched on, so the dimmer, which shows when the
    // power is off, is inverted.
    const std::pair<const char*, bool> signsOfPower[] = {
        { "pedal", w.pedal.isEnabled() },
        { "models", w.models.isEnabled() },
        { "mid area", w.midArea.isEnabled() },
        { "bottom bar", w.bottomBar.isEnabled() },
        { "preset box", w.presetBox.isEnabled() },
        { "logo", w.logo.isEnabled() },
        { "dimmer", ! w.powerOffDimmer.isVisible() },
        { "switch", w.powerButton.getToggleState() },
    };

    juce::StringArray mismatches;

    for (const auto& [name, showsPower] : signsOfPower)
        if (showsPower != powerIsOn)
            mismatches.add (name);

    // Joining the names makes a failed comparison say which parts were wrong.
    return mismatches.joinIntoString (", ");
}

struct PowerAndSettings : testing::Test
{
    void SetUp() override
    {
        window.putOnScreen();
        click (window.settingButton);
        ASSERT_TRUE (pumpUntil ([&] { return OpenWindow::isOpen (window.editor.settingWindow); }));
    }

    void closeSettings()
    {
        click (window.editor.settingWindow.cancelButton);
        // The top bar is disabled while the settings are open, so its return shows that closing
        // has finished.
        ASSERT_TRUE (pumpUntil ([&] { return window.topBar.isEnabled(); }));
    }

    Pedal plugin;
    OpenWindow window { plugin };
};
} // namespace

TEST (Power, TheSwitchGreysOutEverythingButItselfUndoAndTheScale)
{
    Pedal plugin;
    const OpenWindow window (plugin);
    EXPECT_EQ (findMismatches (window, true), "");

    click (window.powerButton);
    EXPECT_EQ (plugin.get ("power"), 0.0f);
    EXPECT_EQ (findMismatches (window, false), "");
    EXPECT_TRUE (window.scaleSelector.isEnabled());
    EXPECT_TRUE (child<Orvek_JUCE::UndoComponent> (window.topBar).isEnabled());

    click (window.powerButton);
    EXPECT_EQ (plugin.get ("power"), 1.0f);
    EXPECT_EQ (findMismatches (window, true), "");
}

TEST (Power, AWindowOpenedWithThePowerOffShowsItAtOnce)
{
    Pedal plugin;
    plugin.set ("power", 0.0f);

    const OpenWindow window (plugin);

    EXPECT_EQ (findMismatches (window, false), "");
    EXPECT_EQ (plugin.get ("power"), 0.0f);
}

TEST (Power, AutomationFromTheAudioThreadIsShownByTheMessageThread)
{
    Pedal plugin;
    // The join means that the change is complete before the next line, yet it was made off the
    // message thread.
    const auto automateElsewhere = [&] (float value) { std::thread ([&] { plugin.set ("power", value); }).join(); };

    {
        const OpenWindow window (plugin);

        // The message loop does not run between these changes, so the window still shows the power
        // on afterwards. After settle() it must show the last value, 0, and not one from the
        // middle.
        for (const auto value : { 0.0f, 1.0f, 0.0f })
            automateElsewhere (value);

        EXPECT_EQ (findMismatches (window, true), "");
        settle();
        EXPECT_EQ (findMismatches (window, false), "");

        automateElsewhere (1.0f);
    }

    // That last change is still on its way to a window that has gone.
    settle();
    // Changes the parameter once more with the window gone, which would reach any listener it had
    // left behind.
    plugin.set ("power", 0.0f);
}

TEST_F (PowerAndSettings, ClosingAFloatingWindowDoesNotUndoThePowerSwitch)
{
    // The power goes off while the panels are already disabled by the settings. Closing must not
    // simply enable them again.
    plugin.set ("power", 0.0f);
    closeSettings();

    EXPECT_EQ (findMismatches (window, false), "");
}

TEST_F (PowerAndSettings, SwitchingOnDoesNotEnableWhatLiesUnderAFloatingWindow)
{
    plugin.set ("power", 0.0f);
    plugin.set ("power", 1.0f);

    // The power is back on, but the settings window still covers these panels.
    for (const auto* panel : window.editor.componentsToDisable)
        EXPECT_FALSE (panel->isEnabled());

    closeSettings();
    EXPECT_EQ (findMismatches (window, true), "");
}
