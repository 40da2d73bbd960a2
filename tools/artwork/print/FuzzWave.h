#pragma once

#include "Pen.h"

/** A sine wave whose gain is ramped along its way, and which clips wherever that takes it past `amplitude`. */
inline Path fuzzWave (Vec2 from, Vec2 to, float amplitude, float cycles, float firstGain, float lastGain)
{
    const auto pointAt = [=] (float t)
    {
        const auto signal = mix (firstGain, lastGain, t) * std::sin (2 * pi * cycles * t);
        return mix (from, to, t) - Vec2 { 0, amplitude * std::clamp (signal, -1.0f, 1.0f) };
    };

    return plot (pointAt);
}
