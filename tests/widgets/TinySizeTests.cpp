/*
 * Paints one of each widget at sizes from nothing to strips one pixel thin. No result is compared:
 * the test passes if every layout and paint runs through.
 */
#include "Pictures.h"

using namespace Orvek_JUCE;
using namespace test;

// What this guards against shows in a Debug build: JUCE asserts on negative sizes and on NaN in a path.
TEST (Widgets, PaintAtSizesTooSmallForThem)
{
    PresetComboBox_LookAndFeel comboBoxLook;
    // The optional parts are switched on so that their drawing code meets the tiny sizes too.
    comboBoxLook.drawInnerOutline = true;
    juce::ComboBox comboBox;
    comboBox.setLookAndFeel (&comboBoxLook);

    GradientsSlider_LookAndFeel sliderLook;
    sliderLook.drawKnob = sliderLook.drawCaption = true;
    juce::Slider dial (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    dial.setLookAndFeel (&sliderLook);

    // Fitted into 1 by 30 with its proportions kept, this picture would be only 2 / 30 of a pixel
    // high.
    auto picture = plainImage (30, 2, red);
    ImageButton imageButton;
    imageButton.set_Images (&picture);

    const std::array<std::atomic<float>, 2> levels {};
    LevelMeter meter (levels);
    TextButton textButton ("Save");
    TriangleArrowButton<45, helper_functions::Direction::left> arrow ("Prev");

    textButton.setColours (red, red, red, red);
    textButton.setColour (TextButton::outlineColourId, red);
    arrow.setColour (TriangleShapeButton::normalColourId, red);

    // This relies on the meter's colour ids being consecutive numbers.
    for (int id = LevelMeter::meterBackgroundColourId; id <= LevelMeter::meterTopColourId; ++id)
        meter.setColour (id, red);

    for (auto* widget :
         std::initializer_list<juce::Component*> { &comboBox, &dial, &imageButton, &meter, &textButton, &arrow })
    {
        for (const auto size : { juce::Point (0, 0), { 1, 1 }, { 0, 30 }, { 30, 0 }, { 1, 30 }, { 30, 1 } })
        {
            widget->setSize (size.x, size.y);
            // The canvas keeps its size, so painting goes ahead even when the widget has no area.
            draw (40, 40, [&] (auto& g) { widget->paintEntireComponent (g, false); });
        }
    }
}
