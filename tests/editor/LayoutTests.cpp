/*
 * Compares the editor's layout with fixed numbers and with pictures of itself. getPlacements pairs
 * the controls of an open window with their expected bounds at four scales, and the first test
 * opens a window per scale and checks one column of that table. The other tests look at bounds,
 * stacking order or rendered pictures, mostly after changing a window that is already open. The
 * scale belongs to the plugin's guiResizeManager and not to a window, so windows of the same
 * plugin share it.
 */
#include "OpenWindow.h"

using namespace test;

namespace
{
// The order is that of the table's columns: one index picks a percentage here and a string in
// Placement. A new scale needs a new string in every row, as a row without one would hold a null
// pointer.
constexpr std::array<int, 4> percentages { 50, 100, 150, 200 };

// One row of the table. It only refers to the component, so it must not outlive the window that
// the component came from.
struct Placement
{
    const juce::Component& component;
    std::array<const char*, percentages.size()> boundsInParent;
};

// The bounds are relative to the parent, so the first model starts at 0 0 although its strip lies
// at 100 843, and a position may be negative. A column cannot be multiplied up from another,
// because each has its own rounding: the middle area's x is 100 at 100 %, yet 201 at 200 %. The
// editor's height of 1005 gives 502 at 50 % and 1508 at 150 %, so there an exact half goes to the
// even number.
std::vector<Placement> getPlacements (const OpenWindow& w)
{
    // The trailing auto& makes this lambda and the next ones return references; a plain auto would
    // try to copy a component, which JUCE forbids.
    const auto mid = [&](const char* name) -> auto&
    {
        return find (w.midArea, name);
    };
    // The index counts only the level meters among the children: 0 is the left one and 1 the
    // right.
    const auto meter = [&](size_t index) -> auto&
    {
        return child<Orvek_JUCE::LevelMeter> (w.midArea, index);
    };
    const auto model = [&](const char* name) -> auto&
    {
        return find (w.models, name);
    };
    // Takes a juce::String because + cannot join two character pointers.
    const auto lock = [&](juce::String name) -> auto&
    {
        return find (w.models, name + "SelectLockSVGButton");
    };
    const auto bottom = [&](const char* name) -> auto&
    {
        return find (w.bottomBar, name);
    };
    const auto creditsLine = [&](size_t index) -> auto&
    {
        return child<juce::Label> (w.credits, index);
    };

    const auto& undo = child<Orvek_JUCE::UndoComponent> (w.topBar);
    const auto& toneLock = mid ("toneSelectLockSVGButton");
    auto& toneModels = child<ToneModelSelect> (w.midArea);
    const auto& toneModel = child<juce::ComboBox> (toneModels);
    const auto& prevToneModel = find (toneModels, "prevToneModel");
    const auto& nextToneModel = find (toneModels, "nextToneModel");
    // The two literals merge at compile time, so the lookup follows the plugin's version number.
    const auto& versionLabel = bottom ("v" JucePlugin_VersionString);

    // clang-format off
    return {
        // x y width height at      50 %              100 %               150 %                 200 %
        { w.editor,               { "0 0 402 502",    "0 0 804 1005",     "0 0 1206 1508",      "0 0 1608 2010" } },
        { w.topBar,               { "0 0 402 25",     "0 0 804 50",       "0 0 1206 75",        "0 0 1608 100" } },
        { w.midArea,              { "50 35 301 58",   "100 69 603 117",   "151 104 904 175",    "201 139 1206 233" } },
        { w.pedal,                { "71 103 260 305", "142 206 520 610",  "213 309 780 915",    "284 411 1040 1220" } },
        { w.powerOffDimmer,       { "71 103 260 305", "142 206 520 610",  "213 309 780 915",    "284 411 1040 1220" } },
        { w.models,               { "50 422 301 50",  "100 843 603 101",  "151 1265 904 152",   "201 1686 1206 202" } },
        { w.bottomBar,            { "0 486 402 16",   "0 972 804 33",     "0 1458 1206 50",     "0 1943 1608 67" } },
        { w.credits,              { "131 181 140 140","261 362 281 281",  "392 543 422 422",    "523 724 562 562" } },
        { w.creditsDimmer,        { "0 0 402 502",    "0 0 804 1005",     "0 0 1206 1508",      "0 0 1608 2010" } },
        { w.floatingWindowDimmer, { "0 0 402 502",    "0 0 804 1005",     "0 0 1206 1508",      "0 0 1608 2010" } },

        { w.logo,                 { "33 12 27 10",    "64 24 57 21",      "97 37 84 31",        "127 49 114 42" } },
        { w.presetBox,            { "60 10 281 15",   "121 20 562 30",    "181 30 844 45",      "241 40 1125 60" } },
        { undo,                   { "76 10 27 15",    "155 20 57 30",     "231 30 84 45",       "309 40 114 60" } },
        { w.scaleSelector,        { "330 10 30 15",   "661 21 60 30",     "992 31 90 45",       "1322 41 121 60" } },
        { w.powerButton,          { "364 10 14 14",   "729 21 28 28",     "1094 31 42 42",      "1459 41 56 57" } },

        { meter (0),              { "2 0 20 58",      "4 0 43 117",       "6 0 63 175",         "7 0 85 233" } },
        { mid ("INPUT"),          { "24 9 35 40",     "51 18 70 81",      "75 26 105 122",      "100 35 140 163" } },
        { mid ("DOUBLING"),       { "67 9 35 40",     "136 18 70 81",     "203 26 105 122",     "271 35 140 163" } },
        { toneModels,             { "110 20 80 17",   "221 41 160 34",    "331 61 240 52",      "442 82 321 69" } },
        { toneLock,               { "130 17 40 23",   "261 35 80 46",     "391 52 120 70",      "523 70 160 93" } },
        { mid ("MIX"),            { "197 9 35 40",    "396 18 70 81",     "593 26 105 122",     "793 35 140 163" } },
        { mid ("OUTPUT"),         { "239 9 35 40",    "481 18 70 81",     "720 26 105 122",     "963 35 140 163" } },
        { meter (1),              { "276 0 22 58",    "555 0 44 117",     "831 0 67 175",       "1111 0 87 233" } },
        { prevToneModel,          { "-3 2 15 12",     "-7 5 31 24",       "-11 8 47 36",        "-14 10 62 48" } },
        { toneModel,              { "12 3 56 11",     "24 5 112 23",      "36 8 168 36",        "48 10 224 48" } },
        { nextToneModel,          { "68 2 15 12",     "136 5 31 24",      "204 8 47 36",        "272 10 62 48" } },

        { w.volumeKnob,           { "14 13 68 68",    "29 25 136 136",    "43 38 203 204",      "57 50 271 271" } },
        { w.toneKnob,             { "96 13 68 68",    "192 25 136 136",   "288 38 203 204",     "384 50 271 271" } },
        { w.sustainKnob,          { "178 13 68 68",   "356 25 136 136",   "534 38 203 204",     "711 50 271 271" } },
        { w.footSwitch,           { "107 226 45 45",  "215 452 90 90",    "322 678 136 136",    "429 904 181 181" } },

        { model ("Kova"),         { "0 0 42 50",      "0 0 86 101",       "0 0 129 152",        "0 0 172 202" } },
        { model ("Vask"),         { "64 0 42 50",     "129 0 86 101",     "193 0 129 152",      "258 0 172 202" } },
        { model ("Plov"),         { "128 0 42 50",    "258 0 86 101",     "386 0 129 152",      "516 0 172 202" } },
        { model ("Selm"),         { "192 0 42 50",    "387 0 86 101",     "579 0 129 152",      "774 0 172 202" } },
        { model ("Durn"),         { "256 0 42 50",    "516 0 86 101",     "772 0 129 152",      "1032 0 172 202" } },
        { lock ("vask"),          { "74 12 21 25",    "150 25 43 50",     "225 38 64 76",       "301 50 86 101" } },
        { lock ("durn"),          { "266 12 21 25",   "537 25 43 50",     "804 38 64 76",       "1075 50 86 101" } },

        { w.settingButton,        { "0 0 16 16",      "0 0 33 33",        "0 0 50 50",          "0 0 67 67" } },
        { bottom ("Linux x64"),   { "16 0 49 16",     "33 0 100 33",      "50 0 150 50",        "67 0 201 67" } },
        { bottom ("Stereo"),      { "65 0 33 16",     "133 0 67 33",      "200 0 100 50",       "268 0 134 67" } },
        { w.modeSelector,         { "272 3 52 10",    "551 6 107 21",     "822 9 160 32",       "1102 12 214 43" } },
        { bottom ("PANIC"),       { "335 3 28 10",    "680 6 57 21",      "1015 9 85 32",       "1360 11 114 44" } },
        { versionLabel,           { "363 0 33 16",    "737 0 67 33",      "1100 0 100 50",      "1474 0 134 67" } },

        { creditsLine (0),        { "21 21 98 16",    "42 42 196 32",     "63 63 295 49",       "84 84 393 65" } },
        { creditsLine (5),        { "21 101 98 16",   "42 202 196 32",    "63 308 295 49",      "84 409 393 65" } },
    };
    // clang-format on
}
} // namespace

TEST (Layout, EveryControlHasItsPlaceAtEachScale)
{
    Pedal plugin;

    for (size_t column = 0; column < percentages.size(); ++column)
    {
        // Set before the window opens, so that it is laid out at this scale from the start and no
        // rescaling is involved.
        plugin->guiResizeManager->percentage = percentages[column];
        const OpenWindow window (plugin);

        for (const auto& [component, bounds] : getPlacements (window))
            EXPECT_EQ (component.getBounds().toString(), bounds[column]) << "at " << percentages[column] << " %";

        // Its width depends on the font.
        const auto link = child<juce::HyperlinkButton> (window.bottomBar).getBounds();
        // One pixel of leeway covers the rounding of odd widths; at 100 % the centre belongs at
        // 402.
        EXPECT_NEAR (link.getCentreX(), window.bottomBar.getWidth() / 2, 1);
        EXPECT_LT (link.getRight(), window.modeSelector.getX());
    }
}

TEST (Layout, AWindowThatWasRescaledLooksLikeOneOpenedAtThatScale)
{
    Pedal plugin;
    const OpenWindow rescaled (plugin);

    // The window stays open through all three changes, so leftovers of an earlier scale would
    // show. 130 is not among the table's scales, and 100 leads back to the scale it opened with.
    for (const auto percentage : { 50, 130, 100 })
    {
        // The selector's item IDs are the percentages. The notification is synchronous, so the new
        // scale is in force before the next window opens.
        rescaled.scaleSelector.setSelectedId (percentage, juce::sendNotificationSync);
        const OpenWindow opened (plugin);
        settle();

        EXPECT_TRUE (looksLike (render (rescaled.editor), render (opened.editor), edgeTolerance)) << percentage;
    }
}

TEST (Layout, OnlyTheScaleDecidesTheSize)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    // The position is accepted, but the size has to return to the 804 by 1005 of the current
    // scale.
    window.editor.setBounds (30, 40, 500, 500);

    EXPECT_EQ (window.editor.getBounds(), juce::Rectangle (30, 40, 804, 1005));
    EXPECT_FALSE (window.editor.isResizable());
}

TEST (Layout, TheCreditsStayCentredWhereverTheHostPutsTheEditor)
{
    Pedal plugin;
    const OpenWindow window (plugin);

    window.editor.setTopLeftPosition (300, 200);
    // Moving alone does not make JUCE call resized, so the test does it. The credits' bounds are
    // relative to the editor: centring 281 in 804 gives 261 and in 1005 gives 362, with no trace
    // of the 300 and 200.
    window.editor.resized();

    EXPECT_EQ (window.credits.getBounds(), juce::Rectangle (261, 362, 281, 281));
}

TEST (Layout, TheBottomBarLiesAboveTheDimmersAndTheFloatingWindowsAboveEverything)
{
    Pedal plugin;
    const OpenWindow w (plugin);
    // JUCE lists children from back to front, so later ones are drawn over earlier ones.
    const auto& children = w.editor.getChildren();

    // Compares the whole list by address, so a child that is added or moved needs its place here
    // too. The credits come directly after their own dimmer, which would otherwise cover them.
    EXPECT_THAT (std::vector (children.begin(), children.end()),
                 testing::ElementsAre (&w.pedal, &w.models, &w.topBar, &w.midArea, w.editor.settingWindow.dimmer,
                                       w.credits.dimmer, &w.credits, &w.powerOffDimmer, &w.bottomBar,
                                       &w.editor.presetSaveWindow, &w.editor.settingWindow));
}

TEST (Layout, TheSmallestWindowHasRoomForItsFixedTexts)
{
    Pedal plugin;
    plugin->guiResizeManager->percentage = 50;
    const OpenWindow window (plugin);

    // A text that is cut short ends in dots, so that a different last letter would not show.
    for (auto* label : childrenOf<juce::Label> (window.bottomBar))
    {
        // Taken before the text changes; an equal picture afterwards means that the last letter
        // was not visible.
        const auto picture = render (*label);
        label->setText (label->getText().dropLastCharacters (1) + "8", juce::dontSendNotification);
        EXPECT_FALSE (looksLike (render (*label), picture)) << label->getName();
    }

    for (auto* knob : childrenOf<juce::Slider> (window.midArea))
    {
        const auto picture = render (*knob);
        // A knob's caption is drawn from its name, so renaming it does what setText does for a
        // label: INPUT becomes INPU8.
        knob->setName (knob->getName().dropLastCharacters (1) + "8");
        EXPECT_FALSE (looksLike (render (*knob), picture)) << knob->getName();
    }
}
