/*
 * Takes the setting window through opening, fading and closing, and compares rendered pixels of a
 * dimmer and a blurred panel with worked values. The window tests use the whole editor from the
 * base fixture; since fades need a running message loop, they wait with pumpUntil, open and
 * hasClosed instead of reading the result at once. The panel tests build a small scene of their
 * own and call show and mouseDown directly, then read single pixels from snapshots.
 */
#include "TestEditor.h"

using namespace test;

namespace
{
struct FloatingWindow : EditorTest
{
    Orvek_JUCE::FloatingWindow& window = editor->settingWindow;
};

TEST_F (FloatingWindow, FadesInOverDisabledPanelsAndOutAgain)
{
    ASSERT_TRUE (open (window));
    EXPECT_EQ (window.getBounds().toString(), "80 327 643 351");
    EXPECT_EQ (window.getAlpha(), 1.0f);
    EXPECT_TRUE (editor->dimmer.isVisible());
    EXPECT_FALSE (editor->presetBox.isEnabled() || editor->undoComponent.isEnabled());

    window.cancelButton.triggerClick();

    const auto hasFadedOut = [this]
    {
        // Checked at each poll: exactly one of the two may hold, a visible window or enabled
        // panels. Panels that came back in mid-fade would make both true.
        EXPECT_NE (window.isVisible(), panelsAreEnabled()) << "the panels wait for the end of the fade";
        return ! window.isVisible();
    };

    ASSERT_TRUE (pumpUntil (hasFadedOut));
    EXPECT_EQ (window.getAlpha(), 0.0f);
    EXPECT_FALSE (window.isEnabled() || editor->dimmer.isVisible());
}

TEST_F (FloatingWindow, TheLastRequestWinsEvenWithoutADimmer)
{
    window.dimmer = nullptr;
    window.prepareToShow();
    window.windowOpenOrClose (true);
    ASSERT_TRUE (pumpUntil ([this] { return window.isVisible(); }));

    window.windowOpenOrClose (false);
    ASSERT_TRUE (hasClosed (window));

    // Closing a window that is already closed must not disturb the opening requested right after
    // it; if the close won, alpha would not reach 1 below.
    window.windowOpenOrClose (false);
    window.prepareToShow();
    window.windowOpenOrClose (true);
    ASSERT_TRUE (pumpUntil ([this] { return window.getAlpha() == 1.0f; }));
    EXPECT_TRUE (window.isVisible() && window.isEnabled());
    EXPECT_FALSE (panelsAreEnabled());
}

TEST_F (FloatingWindow, CentresItselfInItsParentWhereverTheHostPutsThat)
{
    juce::Component hostWindow;
    hostWindow.setBounds (300, 200, 1300, 1550);
    hostWindow.addAndMakeVisible (*editor);
    hostWindow.setVisible (true);
    hostWindow.addToDesktop (0);
    editor->setTopLeftPosition (20, 10);
    editor->setScaleFactor (1.5f);

    ASSERT_TRUE (open (window));
    EXPECT_EQ (window.getBounds().toString(), "80 327 643 351");
}

TEST_F (FloatingWindow, ShowsWhatItCoveredWhenItLastOpened)
{
    const auto colourAtTheMiddle = [this]
    { return window.backdrop.createComponentSnapshot (window.getLocalBounds()).getPixelAt (20, 175); };

    ASSERT_TRUE (open (window));
    click (window.cancelButton);
    ASSERT_TRUE (hasClosed (window));

    editor->backgroundColour = juce::Colours::red;
    ASSERT_TRUE (open (window));

    // Changed while the window is open: a backdrop that followed the editor live would turn blue
    // here.
    editor->backgroundColour = juce::Colours::blue;
    EXPECT_GT (colourAtTheMiddle().getRed(), 0xf8);
    EXPECT_EQ (colourAtTheMiddle().getBlue(), 0);
}

TEST_F (FloatingWindow, APanelIsEnabledOnlyWhenTheWindowAndTheEditorBothAllowIt)
{
    auto& list = editor->componentsToDisable;
    auto& panel = editor->presetBox;

    list.setAllowed (panel, false);
    EXPECT_FALSE (panel.isEnabled());

    ASSERT_TRUE (open (window));
    click (window.cancelButton);
    // The undo panel signals that the window has released its panels; only from then on does the
    // state of the preset box prove anything.
    ASSERT_TRUE (pumpUntil ([this] { return editor->undoComponent.isEnabled(); }));
    EXPECT_FALSE (panel.isEnabled());

    // This call alone must hold the panels disabled, so the permission given next has no effect
    // yet.
    window.prepareToShow();
    list.setAllowed (panel, true);
    EXPECT_FALSE (panel.isEnabled());

    window.windowOpenOrClose (false);
    EXPECT_TRUE (hasClosed (window));
}

//==============================================================================
juce::Colour pixelOf (juce::Component& component, int x, int y)
{
    return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y);
}

TEST (Dimmer, PaintsItsColourAtItsOwnAlpha)
{
    Orvek_JUCE::BackGround dimmer;
    dimmer.setSize (4, 4);
    EXPECT_EQ (pixelOf (dimmer, 3, 3).getARGB(), 0xb2000000);

    dimmer.colour = juce::Colour (0x11000000);

    // The alpha member replaces the 0x11 inside the colour and is limited to 0..1: 0.5 gives
    // 127.5, rounded to 0x80, while 1.5 ends at 0xff and -1 at 0.
    for (const auto& [alpha, expected] : { std::pair { 0.5f, 0x80 }, { 1.5f, 0xff }, { -1.0f, 0x00 } })
    {
        dimmer.alpha = alpha;
        EXPECT_EQ (pixelOf (dimmer, 0, 0).getAlpha(), expected);
    }
}

/** A panel of 281 x 281 on a parent whose left half is white and whose right half is black. */
struct BlurredPanel : testing::Test
{
    BlurredPanel()
    {
        parent.setSize (481, 481);
        addHalf (left, juce::Colours::white, 0);
        // Both halves are 241 wide and share column 240, where the black one, added later, lies on
        // top. The panel starts at 100, so it sees the border at 140, the middle of its 281
        // columns.
        addHalf (right, juce::Colours::black, 240);
        parent.addChildComponent (dimmer);
        parent.addChildComponent (panel);

        panel.dimmer = &dimmer;
        panel.componentsToDisable.add (&left);
        panel.setBounds (100, 100, 281, 281);
        panel.backdrop.setBounds (panel.getLocalBounds());
        panel.backdrop.setColour (Orvek_JUCE::BlurredComponent::overlayColourId, juce::Colours::transparentBlack);
    }

    void addHalf (Orvek_JUCE::BackGround& half, juce::Colour colour, int x)
    {
        half.colour = colour;
        half.alpha = 1.0f;
        half.setBounds (x, 0, 241, 481);
        parent.addAndMakeVisible (half);
    }

    // Hands the panel an event that names the target as the component pressed. The position is the
    // same for every target, so only the component can decide whether the panel closes.
    void pressMouseOn (juce::Component& target)
    {
        const auto now = juce::Time::getCurrentTime();
        panel.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(),
                           {},
                           {},
                           0,
                           0,
                           0,
                           0,
                           0,
                           &target,
                           &target,
                           now,
                           {},
                           now,
                           1,
                           false });
    }

    int redAt (int x, int y) { return pixelOf (panel, x, y).getRed(); }

    // Members are destroyed in reverse order, so the panel goes first, while the dimmer and the
    // half it points to still exist.
    juce::Component parent;
    Orvek_JUCE::BackGround left, right, dimmer;
    Orvek_JUCE::BlurredBackgroundComponent panel;
};

TEST_F (BlurredPanel, OnlyAClickOnItsDimmerClosesIt)
{
    panel.show();
    pressMouseOn (panel);
    pressMouseOn (panel.backdrop);
    EXPECT_TRUE (panel.isVisible() && panel.backdrop.isVisible() && dimmer.isVisible());
    EXPECT_FALSE (left.isEnabled());

    pressMouseOn (dimmer);
    EXPECT_FALSE (panel.isVisible() || panel.backdrop.isVisible() || dimmer.isVisible());
    EXPECT_TRUE (left.isEnabled());
}

TEST_F (BlurredPanel, BackdropIsBlurredTintedAndShadedWithLitEdges)
{
    panel.show();

    EXPECT_NEAR (redAt (10, 140), 255, 2);
    EXPECT_NEAR (redAt (270, 140), 0, 2);
    EXPECT_NEAR (redAt (140, 140), 128, 8) << "the border between the halves is smeared";
    EXPECT_THAT (redAt (120, 140), testing::AllOf (testing::Gt (150), testing::Lt (245)));

    // Black at 70 % along the top and the bottom, and half as much a quarter of the way in.
    EXPECT_NEAR (redAt (10, 2), 80, 3);
    // The shade falls from 70 % at the edge to nothing at the middle row, 140. Here it is 35 %, so
    // white keeps 0.65 * 255, about 166; at row 2 it is just under 70 %, which leaves 80.
    EXPECT_NEAR (redAt (10, 70), 166, 3);
    EXPECT_NEAR (redAt (10, 278), 80, 3);

    // Three quarters of a pixel of whitesmoke at 30 % on black; half a pixel of grey at 80 % on the shade.
    EXPECT_NEAR (redAt (279, 0), 55, 4);
    EXPECT_NEAR (redAt (1, 280), 88, 4);
    EXPECT_EQ (redAt (279, 280), 0);

    // Changed on the open panel and read over black, so the red comes from the tint alone: half of
    // 255 is about 128.
    panel.backdrop.setColour (Orvek_JUCE::BlurredComponent::overlayColourId, juce::Colours::red.withAlpha (0.5f));
    EXPECT_NEAR (redAt (270, 140), 128, 2);
}
} // namespace
