#pragma once

#include "Maths.h"

#include <cstdint>

/** A number from -1 to 1 that looks random but depends only on its arguments. */
inline float hashed (int x, int y)
{
    auto bits = (std::uint32_t) x * 0x9e3779b1u + (std::uint32_t) y * 0x85ebca77u;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return (float) (bits >> 8) / (1 << 23) - 1;
}

/** Smooth noise from -1 to 1, with features about one unit across. */
inline float noise (float x, float y)
{
    const auto column = (int) std::floor (x), row = (int) std::floor (y);
    const auto alongRow = [&] (int r)
    { return mix (hashed (column, r), hashed (column + 1, r), smoothStep (0, 1, x - (float) column)); };

    return mix (alongRow (row), alongRow (row + 1), smoothStep (0, 1, y - (float) row));
}
