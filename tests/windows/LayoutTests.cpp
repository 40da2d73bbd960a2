/*
 * Pins the pixel layout of the editor's windows and panels at fixed sizes. Each test sets a size
 * and compares bounds, written as "x y width height" relative to the parent component, so a list
 * row counts from the top of its list and not of the window. Where numbers cannot show that two
 * captions line up, the test compares pictures instead.
 */
#include "TestEditor.h"

#include <Pictures.h>

using namespace test;

namespace
{
using Layout = EditorTest;

// Refers to the component without owning it, so a Placement may live no longer than the check it
// is written for.
struct Placement
{
    const juce::Component& component;
    const char* bounds;
};

void expectPlacements (std::initializer_list<Placement> placements)
{
    for (const auto& [component, bounds] : placements)
        EXPECT_EQ (component.getBounds().toString(), bounds) << component.getName();
}

void expectFont (juce::Component& window, const char* caption, float height, bool bold)
{
    const auto font = find<juce::Label> (window, caption).getFont();
    EXPECT_NEAR (font.getHeight(), height, 0.001f) << caption;
    EXPECT_EQ (font.isBold(), bold) << caption;
}

TEST_F (Layout, SaveWindow)
{
    auto& window = editor->presetSaveWindow;
    window.setSize (643, 351);

    // The left column has a row every 41 pixels, from 40 to 245. The comment field covers the rows
    // from the preset name, at 81, to the bottom of the category field, 245 + 30 = 275.
    expectPlacements ({ { window.backdrop, "0 0 643 351" },
                        { find (window, "PRESET NAME"), "40 40 240 30" },
                        { window.presetNameField, "40 81 240 30" },
                        { find (window, "AUTHOR"), "40 122 240 30" },
                        { window.authorField, "40 163 240 30" },
                        { find (window, "CATEGORY"), "40 204 240 30" },
                        { window.categoryField, "40 245 240 30" },
                        { find (window, "COMMENT"), "361 37 240 36" },
                        { find (window, "Comment"), "361 81 240 194" },
                        { find (window, "Cancel"), "96 301 128 28" },
                        { find (window, "Save"), "417 301 128 28" } });

    for (const auto* caption : { "PRESET NAME", "AUTHOR", "CATEGORY", "COMMENT" })
        expectFont (window, caption, 12.3f, true);
}

// The two captions differ in height, so equal bounds cannot be expected: at 643 x 351 one is
// centred at 40 + 30 / 2 and the other at 37 + 36 / 2, both 55. Giving both the same letter and
// hiding the backdrop leaves the text's height on the line as the thing compared.
TEST_F (Layout, TheSaveWindowsTopCaptionsShareALine)
{
    auto& window = editor->presetSaveWindow;
    window.backdrop.setVisible (false);

    const auto pictureOfTopRow = [&] (const char* name)
    {
        auto& caption = find<juce::Label> (window, name);
        caption.setText ("H", juce::dontSendNotification);
        return window.createComponentSnapshot (
            caption.getBounds().withTop (0).withBottom (window.commentEditor.getY()));
    };

    for (const auto size : { juce::Point (321, 175), { 643, 351 }, { 1286, 703 } })
    {
        window.setSize (size.x, size.y);
        // Two blank pictures would also look alike, so this makes sure that there is a letter to
        // compare.
        EXPECT_FALSE (isBlank (pictureOfTopRow ("COMMENT")));
        EXPECT_TRUE (looksLike (pictureOfTopRow ("COMMENT"), pictureOfTopRow ("PRESET NAME"))) << size.toString();
    }
}

TEST_F (Layout, SettingWindow)
{
    pedal.presets().presetFolders.addArray ({ "/one", "/two", "/three" });

    auto& window = editor->settingWindow;
    window.setSize (643, 351);

    expectPlacements ({ { window.backdrop, "0 0 643 351" },
                        { find (window, "PREFERENCE"), "64 30 256 23" },
                        { find (window, "PRESET FOLDERS"), "64 82 256 23" },
                        { find<juce::Viewport> (window), "64 105 514 140" },
                        { find (window, "/one"), "0 0 403 28" },
                        { find (window, "remove"), "403 0 101 28" },
                        { find (window, "/two"), "0 28 403 28" },
                        { find (window, "/three"), "0 56 403 28" },
                        { find (window, "Cancel"), "96 301 128 28" },
                        { find (window, "Save"), "417 301 128 28" } });

    expectFont (window, "PREFERENCE", 23.0f, true);
    expectFont (window, "PRESET FOLDERS", 13.8f, false);
}

TEST_F (Layout, FolderListAlwaysHoldsTheWholePlusIcon)
{
    auto& window = editor->settingWindow;
    auto& folders = pedal.presets().presetFolders;
    window.setSize (643, 351);

    // The icon starts half a row below the last folder, and the list ends with the icon but is at
    // least 140 high. Four rows put the icon at 4 * 28 + 14 = 126 and the end at 154; three rows
    // would end at 126, so 140 stands.
    for (const auto& [rows, plusIcon, list] : { std::tuple { 0, "202 14 101 28", "0 0 504 140" },
                                                { 3, "202 98 101 28", "0 0 504 140" },
                                                { 4, "202 126 101 28", "0 0 504 154" },
                                                { 6, "202 182 101 28", "0 0 504 210" } })
    {
        // The first entry gets no row in the window, so the array needs one more entry than there
        // are rows: three rows take four entries.
        while (folders.size() <= rows)
            folders.add ("/folder" + juce::String (folders.size()));

        pedal.presets().loadPresetsFromFolder();
        expectPlacements (
            { { find (window, "add"), plusIcon }, { *find<juce::Viewport> (window).getViewedComponent(), list } });
    }
}

TEST_F (Layout, PresetBox)
{
    editor->presetBox.setSize (400, 40);
    expectPlacements ({ { comboBox(), "100 2 200 36" },
                        { button ("Prev"), "50 2 50 36" },
                        { button ("Next"), "300 2 50 36" },
                        { button ("saveAsButton"), "350 1 20 38" },
                        { button ("favoriteButton"), "380 1 20 38" } });

    // In a wide box the arrows no longer take an eighth of the width, as 50 of 400 above, but
    // still touch the combo box: 102 + 38 = 140 and 140 + 281 = 421.
    editor->presetBox.setSize (562, 30);
    expectPlacements ({ { comboBox(), "140 1 281 27" },
                        { button ("Prev"), "102 1 38 27" },
                        { button ("Next"), "421 1 38 27" },
                        { button ("saveAsButton"), "459 1 28 28" },
                        { button ("favoriteButton"), "501 1 28 28" } });
}

TEST_F (Layout, RedoTakesTheOddPixel)
{
    // Half of 57 rounds down to 28, so redo gets 57 - 28 = 29 and no gap is left at the right.
    editor->undoComponent.setSize (57, 30);
    expectPlacements ({ { button ("undoButton"), "0 0 28 30" }, { button ("redoButton"), "28 0 29 30" } });
}
} // namespace
