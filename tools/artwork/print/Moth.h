#pragma once

#include "Pen.h"

/** The pedal's emblem, a suitably fuzzy animal. It spans about 420 by 180 pixels. */
void drawMoth (Pen&, Vec2 thorax);
