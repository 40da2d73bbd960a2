/*
 * Composes the face print by sending fills, strokes and text to a single Pen. The entry point at
 * the end creates it at the size of the face, passes it by reference through the drawing helpers
 * and returns the finished map. Later ink replaces what it overlaps, so the order of calls decides
 * what stays visible.
 */
#include "ScreenPrint.h"

#include "FuzzWave.h"
#include "Moth.h"

namespace
{
void drawDial (Pen& pen, layout::Slot knob, const std::string& label)
{
    constexpr int numSteps = 20;

    // Both ends count, so 20 steps give 21 marks: strokes on even steps and dots on odd ones. The
    // strokes at 0, 10 and 20 reach out to 69 instead of 66.
    for (int step = 0; step <= numSteps; ++step)
    {
        const auto direction = clockDirection (layout::knobAngle ((float) step / numSteps));
        const auto radial = [&] (float radius) { return knob.centre() + direction * radius; };

        if (step % 2 == 0)
            pen.stroke (Ink::main, { radial (59), radial (step % 10 == 0 ? 69 : 66) }, 3);
        else
            pen.fill (Ink::main, circle (radial (60), 1.6f));
    }

    pen.text (Ink::main, label, { knob.centre().x, 180 }, { .size = 20, .tracking = 2.4f, .spread = 0.3f });
}

/** The dark ground gives the red glare something to show against. */
void drawLedSeat (Pen& pen)
{
    pen.fill (Ink::main, circle (layout::led.centre(), 15));
}

/** A clean wave runs into the switch and comes out clipped. */
void drawSwitchSeat (Pen& pen, Vec2 centre)
{
    const auto along = [&] (float x) { return centre + Vec2 { x, 0 }; };

    pen.fill (Ink::main, circle (centre, 49));
    pen.stroke (Ink::main, circle (centre, 53.5f), 2);
    // The waves start 54 from the centre, right beside the ring at 53.5, so change these radii
    // together.
    pen.stroke (Ink::main, fuzzWave (along (-208), along (-54), 15, 3, 0.25f, 1), 3);
    pen.stroke (Ink::main, fuzzWave (along (54), along (208), 15, 3, 1.3f, 6), 3);

    for (const auto end : { -208.0f, 208.0f })
        pen.fill (Ink::main, circle (along (end), 4));
}

/** Sign-writer's letters: an outline and a cast shadow behind a light face. */
void drawName (Pen& pen, const std::string& name, const layout::LowerPart& lower)
{
    const Vec2 anchor { layout::centreLine - 2, lower.nameBaseline };
    constexpr float tracking = 11;

    // Steps of 0.25 lay 17 copies that merge into one shadow; the copy at offset 0 forms the
    // outline.
    for (float offset = 0; offset <= 4; offset += 0.25f)
        pen.text (Ink::main, name, anchor + Vec2 { offset, offset }, { lower.nameSize, tracking, lower.nameOutline });

    // Must come last, or the shadow would cover it, and has no spread, so that the outline still
    // shows around it.
    pen.text (Ink::accent, name, anchor, { lower.nameSize, tracking });
}
} // namespace

InkMap screenPrint (const std::string& name, const layout::LowerPart& lower)
{
    const auto switchCentre = lower.footSwitch.centre();
    Pen pen (layout::faceWidth, layout::faceHeight);

    drawDial (pen, layout::volumeKnob, "VOLUME");
    drawDial (pen, layout::toneKnob, "TONE");
    drawDial (pen, layout::sustainKnob, "SUSTAIN");
    drawLedSeat (pen);
    drawMoth (pen, { layout::centreLine, 269 });
    drawName (pen, name, lower);
    drawSwitchSeat (pen, switchCentre);

    constexpr Pen::TextStyle smallPrint { .size = 17, .tracking = 3.6f, .spread = 0.25f };
    pen.text (Ink::main, "ORVEK", { 129, switchCentre.y + 46 }, smallPrint);
    pen.text (Ink::main, "ZAZU FUZZ", { 391, switchCentre.y + 46 }, smallPrint);

    return pen.print();
}
