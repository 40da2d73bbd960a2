/*
 * Draws rotary and linear sliders as stroked lines, with optional extras such as a knob, a thumb,
 * a caption or a gradient. Each paint first turns the slider's bounds into a Dial or a Track,
 * which then answers where a value lies and strokes the line between two values. Gradient colours
 * are members that a paint may take over from the slider, so adoptSliderColours() has to run
 * before setValueFill(). The helpers share the graphics context, and some rely on the colour that
 * the step before them left there.
 */
#include "Slider_LookAndFeel.h"

#include "../helpers/Drawing.h"
#include "../helpers/Layout.h"

namespace Orvek_JUCE
{
namespace
{
juce::Colour findDimmedColour (const juce::Slider& slider, int colourId)
{
    return helper_functions::dimmedIfDisabled (slider.findColour (colourId), slider);
}

void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (centre));
}

/** Writes the slider's name under its dial, in the current colour and font. */
void drawSliderName (juce::Graphics& g, int x, int y, int width, const juce::Slider& slider)
{
    // The dial takes 0.9 of the slider's width and the name a third of that again. With y at 0, a
    // slider 100 px wide has its name between 90 and 120, so it should be at least 120 px high;
    // the text box within is 21 px high.
    const auto dialHeight = layout::fraction (slider.getWidth(), 0.9f);
    const juce::Rectangle band (x, y + dialHeight, width, dialHeight / 3);
    const auto box = layout::centredFraction (band, 0.9f, 0.7f);

    // Under a small dial the font gives way, or the name would be cut short.
    g.setFont (std::min (g.getCurrentFont().getHeight(), (float) box.getHeight()));
    g.drawFittedText (slider.getName(), box, juce::Justification::centred, 1);
}
} // namespace

/** The geometry of a rotary slider. Angles are in radians, clockwise from twelve o'clock. */
struct Slider_LookAndFeel::Dial
{
    juce::Point<float> pointAt (float angle) const
    {
        return box.getCentre().getPointOnCircumference (arcRadius, angle);
    }

    void strokeArc (juce::Graphics& g, float fromAngle, float toAngle) const
    {
        juce::Path arc;
        arc.addCentredArc (box.getCentreX(), box.getCentreY(), arcRadius, arcRadius, 0.0f, fromAngle, toAngle, true);
        // The square ends reach half a line width beyond the two angles.
        g.strokePath (arc, { lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::square });
    }

    // Callers give the box alone and the rest follows from it, each member from those above, so
    // the order of declaration matters. A box 90 px wide gives a radius of 40.5, a line of 4.05
    // and an arc radius of 38.475, which puts the outer edge of the stroke exactly on the radius.
    // The line stops growing at 8 px, from a radius of 80.
    juce::Rectangle<float> box;
    float radius = 0.45f * box.getWidth();
    float lineWidth = juce::jmin (0.1f * radius, 8.0f);
    float arcRadius = radius - lineWidth / 2.0f;
};

/** The geometry of a linear slider. Positions are in pixels along the direction of travel. */
struct Slider_LookAndFeel::Track
{
    // A vertical track starts at the bottom, because values grow upwards while y grows downwards.
    float start() const { return horizontal ? area.getX() : area.getBottom(); }
    float end() const { return horizontal ? area.getRight() : area.getY(); }
    float bipolarOrigin() const { return 0.5f * (horizontal ? area.getRight() : area.getBottom()); }
    float breadth() const { return horizontal ? area.getHeight() : area.getWidth(); }
    // A track 40 px across gets a line of 20 * 0.125 = 2.5 px; the limit of 6 is reached at 96 px.
    float lineWidth() const { return juce::jmin (6.0f, std::floor (breadth() / 2.0f) * 0.125f); }

    juce::Point<float> pointAt (float position) const
    {
        // The position replaces one coordinate of the centre, so the point stays on the middle
        // line of the track.
        return horizontal ? area.getCentre().withX (position) : area.getCentre().withY (position);
    }

    void strokeLine (juce::Graphics& g, float from, float to) const
    {
        juce::Path line;
        line.startNewSubPath (pointAt (from));
        line.lineTo (pointAt (to));
        g.strokePath (line, { lineWidth(), juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    juce::Rectangle<float> area;
    bool horizontal;
};

Slider_LookAndFeel::Slider_LookAndFeel()
{
    // These two are looked up on the look-and-feel, not on the slider, so setting them on a slider
    // has no effect.
    setColour (knobColourId, juce::Colours::black);
    setColour (knobOutlineColourId, juce::Colours::black);
}

void Slider_LookAndFeel::drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>&,
                                     const juce::Rectangle<float>& body)
{
    helper_functions::drawPlainBubble (g, bubble, body);
}

void Slider_LookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int, float sliderPos,
                                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // The height is ignored: the dial lies in a square as wide as the slider's area, less 5 % on
    // each side, and the name goes below it.
    const Dial dial { juce::Rectangle (x, y, width, width).toFloat().reduced (0.05f * (float) width) };
    const auto valueAngle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
    // The slider's fill colour paints the arc of the whole range. Its outline colour paints the
    // part up to the value, and the thumb's dot.
    const auto arcColour = findDimmedColour (slider, juce::Slider::rotarySliderFillColourId);
    const auto valueColour = findDimmedColour (slider, juce::Slider::rotarySliderOutlineColourId);
    adoptSliderColours (valueColour, arcColour);

    g.setColour (arcColour);
    dial.strokeArc (g, rotaryStartAngle, rotaryEndAngle);

    // A disabled slider shows the arc of the range without the value's part.
    if (slider.isEnabled())
    {
        // A bipolar dial grows from the middle angle in either direction, hence the sorting of the
        // two ends below. From -2 to 2 with sliderPos at 0.25, the value lies at -1 and the origin
        // at 0, so the arc runs from -1 to 0.
        const auto origin = bipolar ? (rotaryStartAngle + rotaryEndAngle) / 2.0f : rotaryStartAngle;
        // The gradient runs straight from the origin to the value's point, so its colours are
        // squeezed or stretched as the value moves.
        setValueFill (g, valueColour, { dial.pointAt (origin), dial.pointAt (valueAngle) });
        dial.strokeArc (g, juce::jmin (origin, valueAngle), juce::jmax (origin, valueAngle));
    }

    // The knob takes precedence: with both switched on, the thumb's dot is not drawn.
    if (drawKnob)
    {
        drawDialKnob (g, dial, valueAngle, slider);
    }
    else if (drawThumb)
    {
        g.setColour (valueColour);
        fillCircle (g, dial.pointAt (valueAngle), 2.0f * dial.lineWidth);
    }

    // The caption takes the colour of the pointer or the dot, so it needs one of them.
    if (drawCaption && (drawKnob || drawThumb))
        drawSliderName (g, x, y, width, slider);
}

void Slider_LookAndFeel::drawDialKnob (juce::Graphics& g, const Dial& dial, float angle,
                                       const juce::Slider& slider) const
{
    // The knob is 65 % of the box across, which leaves a gap between it and the arc: 58.5 px in a
    // box of 90.
    const auto body = dial.box.reduced (0.175f * dial.box.getWidth());
    const auto lineWidth = dial.lineWidth / 2.0f;

    g.setColour (helper_functions::dimmedIfDisabled (findColour (knobColourId), slider));
    g.fillEllipse (body);
    g.setColour (findColour (knobOutlineColourId));
    g.drawEllipse (body, lineWidth);

    juce::Path pointer;
    // The pointer is built around the origin, pointing to twelve o'clock, so that it can be
    // rotated first and moved to the centre afterwards; the other order would swing it around the
    // component's corner. In a box of 90 it starts at the knob's rim, 29.25 px out, and is 20.25
    // px long.
    pointer.addRectangle (-lineWidth / 2.0f, -body.getHeight() / 2.0f, lineWidth, dial.radius / 2.0f);
    g.setColour (findDimmedColour (slider, juce::Slider::thumbColourId));
    g.fillPath (pointer, juce::AffineTransform::rotation (angle).translated (dial.box.getCentre()));
}

void Slider_LookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                           juce::Slider& slider)
{
    const Track track { juce::Rectangle (x, y, width, height).toFloat(), slider.isHorizontal() };
    adoptSliderColours (slider.findColour (juce::Slider::backgroundColourId),
                        slider.findColour (juce::Slider::trackColourId));

    // A bar is a filled rectangle with an outline, so it needs none of the track, thumb or
    // pointers below.
    if (slider.isBar())
    {
        drawBar (g, track, sliderPos, slider);
        drawLinearSliderOutline (g, x, y, width, height, style, slider);
        return;
    }

    g.setColour (findDimmedColour (slider, juce::Slider::backgroundColourId));
    track.strokeLine (g, track.start(), track.end());

    const auto twoValues = style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
    const auto threeValues = style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;
    const auto hasRange = twoValues || threeValues;

    const auto valueTrack = hasRange ? Track { track.area.withZeroOrigin(), track.horizontal } : track;
    // Sliders with a range run from their minimum to their maximum, and the bipolar setting does
    // not affect them.
    const auto from = hasRange ? minSliderPos : bipolar ? track.bipolarOrigin() : track.start();
    const auto to = hasRange ? maxSliderPos : sliderPos;

    setValueFill (g, findDimmedColour (slider, juce::Slider::trackColourId),
                  { valueTrack.pointAt (from), valueTrack.pointAt (to) });
    // With three values the line ends at the current value, while the gradient set above still
    // spans the range up to the maximum.
    valueTrack.strokeLine (g, from, twoValues ? maxSliderPos : sliderPos);

    // A slider with two values has no current value to mark; its pointers show both ends.
    if (drawThumb && ! twoValues)
    {
        g.setColour (findDimmedColour (slider, juce::Slider::thumbColourId));
        fillCircle (g, valueTrack.pointAt (sliderPos), (float) getSliderThumbRadius (slider));
    }

    if (hasRange)
        drawRangePointers (g, track, minSliderPos, maxSliderPos, slider);
}

void Slider_LookAndFeel::drawBar (juce::Graphics& g, const Track& track, float sliderPos,
                                  const juce::Slider& slider) const
{
    // The ends are sorted, since the value can lie before the origin, and on a vertical bar it
    // lies above the start and so has the smaller y.
    const auto span = juce::Range<float>::between (bipolar ? track.bipolarOrigin() : track.start(), sliderPos);
    auto bar = track.area.reduced (0.5f);

    // The range replaces the bar's extent along its travel, so the half-pixel inset remains just
    // across it.
    if (track.horizontal)
        bar.setHorizontalRange (span);
    else
        bar.setVerticalRange (span);

    // The gradient follows the filled part, from left to right or from bottom to top, on whichever
    // side of the origin the value lies.
    const auto gradientLine = track.horizontal ? juce::Line (bar.getTopLeft(), bar.getTopRight())
                                               : juce::Line (bar.getBottomLeft(), bar.getTopLeft());

    setValueFill (g, slider.findColour (juce::Slider::trackColourId), gradientLine);
    g.fillRect (bar);
}

void Slider_LookAndFeel::drawRangePointers (juce::Graphics& g, const Track& track, float minSliderPos,
                                            float maxSliderPos, const juce::Slider& slider)
{
    // The directions of drawPointer(), in quarter turns.
    constexpr int right = 1, down = 2, left = 3, up = 4;

    const auto colour = slider.findColour (juce::Slider::thumbColourId);
    // Half a pointer equals the line's width, so a line of 2.5 px gets pointers of 5 px.
    // Subtracting it from a position centres the pointer on the value.
    const auto halfSize = track.lineWidth();
    const auto size = 2.0f * halfSize;
    const auto centre = track.area.getCentre();

    // One on either side of the track, pointing at it. The track is so thin that both always fit.
    if (track.horizontal)
    {
        drawPointer (g, minSliderPos - halfSize, centre.y - size, size, colour, down);
        drawPointer (g, maxSliderPos - halfSize, centre.y, size, colour, up);
    }
    else
    {
        drawPointer (g, centre.x - size, minSliderPos - halfSize, size, colour, right);
        drawPointer (g, centre.x, maxSliderPos - halfSize, size, colour, left);
    }
}

void Slider_LookAndFeel::adoptSliderColours (juce::Colour start, juce::Colour end)
{
    // With both switches on, each paint overwrites the two colours, so values set by hand last
    // only while gradientColoursFromSlider is off. It also lets sliders with different colours
    // share one look-and-feel.
    if (useGradient && gradientColoursFromSlider)
    {
        gradientStartColour = start;
        gradientEndColour = end;
    }
}

void Slider_LookAndFeel::setValueFill (juce::Graphics& g, juce::Colour plainColour,
                                       juce::Line<float> gradientLine) const
{
    // With the gradient on, plainColour goes unused and the colours come from the members.
    if (! useGradient)
    {
        g.setColour (plainColour);
        return;
    }

    juce::ColourGradient gradient (gradientStartColour, gradientLine.getStart(), gradientEndColour,
                                   gradientLine.getEnd(), false);

    // The start and end colours sit at 0 and 1, and these stops go between them, as shares of the
    // line's length.
    for (const auto& [position, colour] : gradientStops)
        gradient.addColour (position, colour);

    g.setGradientFill (std::move (gradient));
}
} // namespace Orvek_JUCE
