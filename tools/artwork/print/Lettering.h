#pragma once

#include "Pen.h"
#include "render/Image.h"

/** A sine wave from `from` to `to`, clipped harder the further it goes: the drive is ramped between two gains. */
Path fuzzWave (Vec2 from, Vec2 to, float amplitude, float cycles, float firstGain, float lastGain);

/** The product's name for the tool bar, light on a transparent ground. */
Image logo();
