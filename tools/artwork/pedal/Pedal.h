#pragma once

#include "Finish.h"
#include "Layout.h"
#include "render/Camera.h"

#include <string>

/** One assembled pedal, and the pictures that the editor needs of it.

    All are taken of the same scene, so the shadows on the face belong to the controls that the editor draws on it. */
class Pedal
{
public:
    /** `name` is printed in large letters. */
    Pedal (const Finish&, const std::string& name, const layout::LowerPart&);

    /** Everything but the knobs, of which it has only the shadows. */
    Image face() const;

    /** The frames of a knob's whole travel, running down each column of a grid in turn. */
    Image knobStrip (layout::Slot) const;

    Image footSwitch (bool pressed) const;
    Image led (bool lit) const;

    /** The whole pedal, for the model selector. */
    Image icon() const;

private:
    Image control (std::shared_ptr<const Solid>, layout::Slot) const;

    Scene enclosure, withoutKnobs, complete;
};
