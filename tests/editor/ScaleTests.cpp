/*
 * Checks the choice of window scale, how it is stored in the shared settings file, and that a file
 * chooser fits the window at several scales. Full size is 804 pixels wide, which the expected
 * widths follow from. Several tests use two instances, or write the settings first, because the
 * order in which instances read and write that file is what matters.
 */
#include "OpenWindow.h"

using namespace test;

namespace
{
// Reads the file itself and not the plug-in's memory. The file and both names must exist, as the
// pointers are followed without a check.
int readStoredPercentage()
{
    return juce::parseXML (settingsFile())
        ->getChildByName ("gui_resize_settings")
        ->getIntAttribute ("default_percentage");
}
} // namespace

TEST (WindowScale, TheSelectorOffersFiftyToTwoHundredPercentInTens)
{
    Pedal plugin;
    const OpenWindow window (plugin);
    ASSERT_EQ (window.scaleSelector.getNumItems(), 16);

    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (window.scaleSelector.getItemText (i), juce::String (50 + 10 * i) + "%");
}

TEST (WindowScale, TheChoiceAppliesAtOnceAndToTheNextInstance)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    window.scaleSelector.setText ("150%", juce::sendNotificationSync);

    // 150% of 804 is 1206.
    EXPECT_EQ (window.editor.getWidth(), 1206);
    EXPECT_EQ (readStoredPercentage(), 150);

    // Made after the choice was stored, so it can learn of it just from the settings file.
    Pedal nextPlugin;
    const OpenWindow nextWindow (nextPlugin);
    EXPECT_EQ (nextWindow.editor.getWidth(), 1206);
    EXPECT_EQ (nextWindow.scaleSelector.getText(), "150%");
}

TEST (WindowScale, AStoredScaleThatIsNotOnTheListGivesWayToTheFullSize)
{
    Pedal plugin;
    // 105 lies within 50 to 200 but is not a step of ten, so the selector has no entry for it. The
    // window must fall back to 100% and store that too.
    plugin->guiResizeManager->percentage = 105;
    plugin->settingManager->saveSetting (false);

    const OpenWindow window (plugin);
    settle();

    EXPECT_EQ (window.editor.getWidth(), 804);
    EXPECT_EQ (readStoredPercentage(), 100);
}

TEST (WindowScale, OpeningTheWindowKeepsTheFolderThatAnotherInstanceAdded)
{
    // Both instances exist before the folder is added, so the first has not seen it. Opening its
    // window must not write its older settings over the file.
    Pedal plugin, other;
    const auto folder = home().getChildFile ("Band presets");
    other->presetManager->setUserPresetPath (folder);
    other->settingManager->saveSetting (true);

    const OpenWindow window (plugin);
    settle();

    EXPECT_TRUE (settingsFile().loadFileAsString().contains (folder.getFullPathName()));
}

TEST (WindowScale, TheBuiltInChooserIsWholeAtEveryScale)
{
    // Where JUCE finds no desktop's chooser to start, it uses its own.
    setenv ("PATH", "/nonexistent", 1);

    Pedal plugin;
    const OpenWindow window (plugin);
    juce::Component hostWindow;
    hostWindow.addAndMakeVisible (window.editor);
    hostWindow.setVisible (true);
    hostWindow.addToDesktop (0);

    for (const auto* scale : { "50%", "70%", "100%", "200%" })
    {
        window.scaleSelector.setText (scale, juce::sendNotificationSync);
        // The host window is made as small as the editor, 402 pixels wide at 50%, so the chooser
        // has no more room than that.
        hostWindow.setBounds (window.editor.getLocalBounds());

        // Runs the menu item's action directly, without opening the menu.
        for (juce::PopupMenu::MenuItemIterator items (*find<juce::ComboBox> (window.presetBox).getRootMenu());
             items.next();)
            if (items.getItem().text == "Load Preset")
                items.getItem().action();

        auto& chooser = find<juce::FileChooserDialogBox> (hostWindow);
        EXPECT_TRUE (hostWindow.getLocalBounds().contains (chooser.getBounds())) << scale;

        // Dismisses the chooser and lets it go away before the next pass looks for a new one.
        chooser.exitModalState (0);
        settle();
    }
}
