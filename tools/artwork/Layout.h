#pragma once

#include "render/Maths.h"

/** Where the editor puts things on the pedal's face at 100 %, in pixels. The two must change together. */
namespace layout
{
/** The square that the editor fills with one of the small images. */
struct Slot
{
    Vec2 topLeft;
    int size;

    constexpr Vec2 centre() const { return topLeft + Vec2 { 0.5f, 0.5f } * (float) size; }
};

constexpr int faceWidth = 520, faceHeight = 610;
constexpr float centreLine = faceWidth / 2.0f;

constexpr Slot volumeKnob { { 29, 25 }, 135 };
constexpr Slot toneKnob { { 192, 25 }, 135 };
constexpr Slot sustainKnob { { 356, 25 }, 135 };
constexpr Slot footSwitch { { 215, 452 }, 90 };
constexpr Slot led { { 322, 141 }, 32 };

/** How the name and the foot switch share the lower part of a pedal. */
struct LowerPart
{
    Slot footSwitch;
    float nameBaseline, nameSize, nameOutline;
};

constexpr LowerPart onFace { footSwitch, 425, 78, 3 };

/** The editor dims a locked model's icon and lays a padlock over its middle, so there the name goes
    below the switch, in a heavier outline. */
constexpr LowerPart onIcon { { { 215, 376 }, footSwitch.size }, 566, 104, 10 };

/** A knob's angle for a setting from 0 (seven o'clock) to 1 (five o'clock). */
constexpr float knobAngle (float setting)
{
    return radians (mix (-150.0f, 150.0f, setting));
}
} // namespace layout
