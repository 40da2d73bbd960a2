/*
 * Assembles a pedal from its parts and takes the editor's pictures of it. The constructor fills
 * three nested scenes: the enclosure alone, the same with switch, LED and screws, and the whole
 * with knobs. `photograph` gets a subject and the surroundings to picture it in: `face` sets the
 * scene without knobs in the complete one, while `control` sets a single part in the bare
 * enclosure.
 */
#include "Pedal.h"

#include "Enclosure.h"
#include "FootSwitch.h"
#include "Knob.h"
#include "Led.h"
#include "Screw.h"
#include "print/ScreenPrint.h"
#include "render/Noise.h"

Pedal::Pedal (const Finish& finish, const std::string& name, const layout::LowerPart& lower)
{
    enclosure.add (std::make_shared<Enclosure> (finish, screenPrint (name, lower)), {});

    withoutKnobs.add (enclosure);
    withoutKnobs.add (std::make_shared<FootSwitch> (false), lower.footSwitch.centre());
    withoutKnobs.add (std::make_shared<Led> (false), layout::led.centre());

    // A screw's angle depends on nothing but the position of its hole, so the screws need no list
    // of angles.
    for (const auto hole : Enclosure::screwHoles)
        withoutKnobs.add (std::make_shared<Screw> (pi * hashed ((int) hole.x, (int) hole.y)), hole);

    // A scene is finished before it goes into the next one, so the order of these steps matters.
    complete.add (withoutKnobs);

    // A setting of 0.5 gives an angle of 0, so the knobs that shade the face point to twelve
    // o'clock.
    for (const auto slot : { layout::volumeKnob, layout::toneKnob, layout::sustainKnob })
        complete.add (std::make_shared<Knob> (layout::knobAngle (0.5f)), slot.centre());
}

Image Pedal::face() const
{
    return photograph (withoutKnobs, complete, { {}, layout::faceWidth, layout::faceHeight });
}

Image Pedal::control (std::shared_ptr<const Solid> solid, layout::Slot slot) const
{
    Scene subject;
    subject.add (std::move (solid), slot.centre());

    // This is a copy, so the control does not stay behind in the pedal's own scene.
    auto surroundings = enclosure;
    surroundings.add (subject);

    return photograph (subject, surroundings, { slot.topLeft, slot.size, slot.size });
}

Image Pedal::knobStrip (layout::Slot slot) const
{
    constexpr int numFrames = 151, rows = 10, columns = 16;
    Image strip (columns * slot.size, rows * slot.size);

    for (int frame = 0; frame < numFrames; ++frame)
    {
        // Frames are 2 degrees apart: frame 0 is at -150, frame 75 at 0 and frame 150 at 150.
        const auto knob = std::make_shared<Knob> (layout::knobAngle ((float) frame / (numFrames - 1)));
        // The division must come first, as it rounds down to the column: frame 37 goes to column
        // 3, row 7. The last 9 of the 160 cells stay empty.
        strip.draw (control (knob, slot), frame / rows * slot.size, frame % rows * slot.size);
    }

    return strip;
}

Image Pedal::footSwitch (bool pressed) const
{
    return control (std::make_shared<FootSwitch> (pressed), layout::footSwitch);
}

Image Pedal::led (bool lit) const
{
    auto image = control (std::make_shared<Led> (lit), layout::led);

    if (lit)
        image.draw (Led::glare (layout::led.size), 0, 0);

    return image;
}

Image Pedal::icon() const
{
    constexpr int width = 517, height = 607;
    // The scale follows from the width, about 0.994, and takes the face's height of 610 to 606.5,
    // hence 607.
    const View view { {}, width, height, (float) width / layout::faceWidth };

    // The editor shrinks icons sixfold without filtering them, which would break fine lines up into specks.
    return photograph (complete, complete, view).blurred (1.8f);
}
