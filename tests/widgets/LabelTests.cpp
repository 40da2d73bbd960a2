/*
 * Covers a text label whose editor must not leave it blank, and two widgets that must not catch
 * the mouse. The first test types into a real editor and ends the edit with the return key; the
 * second asks a panel which component lies under a point.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;

TEST (Label, ABlankEditBringsThePreviousTextBack)
{
    const struct
    {
        juce::String previous, typed, expected;
    } cases[] { { "Lead", "", "Lead" }, { "Lead", " \t ", "Lead" }, { "", "  ", "" }, { "Lead", " x ", " x " } };

    Label label (juce::Justification::centredRight);
    label.setSize (120, 24);
    label.setEditable (true);
    label.setVisible (true);
    label.addToDesktop (0);

    for (const auto& c : cases)
    {
        label.previousText = c.previous;
        // "Shown" is none of the expected texts, so a label that merely keeps what it displayed
        // fails.
        label.setText ("Shown", juce::dontSendNotification);
        label.showEditor();

        auto* editor = label.getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getJustificationType(), juce::Justification::centredRight);

        editor->setText (c.typed);
        editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        ASSERT_TRUE (test::pumpUntil ([&] { return ! label.isBeingEdited(); }));
        EXPECT_EQ (label.getText(), c.expected);
    }
}

TEST (Widgets, ClicksPassThroughCaptionsAndMeters)
{
    const std::array<std::atomic<float>, 2> levels {};
    LevelMeter meter (levels);
    LabelNoEditable caption ("NAME", juce::Justification::centred);

    juce::Component panel;
    panel.setSize (40, 40);
    panel.setVisible (true);

    // Both children cover the whole panel, so either would be found at its middle if it took
    // clicks.
    for (auto* child : std::initializer_list<juce::Component*> { &meter, &caption })
    {
        child->setSize (40, 40);
        panel.addAndMakeVisible (child);
    }

    EXPECT_EQ (panel.getComponentAt (20, 20), &panel);
}
