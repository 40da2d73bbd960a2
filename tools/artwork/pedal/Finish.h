/*
 * Holds the surface and the colours that tell the pedals apart, as compile-time constants. The
 * enclosure chooses its material by `coat`, uses `body` as the base colour of either coat, and
 * prints with the two inks.
 */
#pragma once

#include "render/Maths.h"

/** What sets one pedal of the family apart from the others. */
struct Finish
{
    enum class Coat
    {
        brushedMetal,
        enamel
    };

    Coat coat;
    Colour body, mainInk, accentInk;
};

namespace finishes
{
constexpr Colour black { 0.007f, 0.005f, 0.004f };
constexpr Colour cream { 0.92f, 0.77f, 0.52f };

constexpr Finish copper { Finish::Coat::brushedMetal, { 0.9f, 0.37f, 0.18f }, black, cream };
constexpr Finish steel { Finish::Coat::brushedMetal, { 0.6f, 0.67f, 0.76f }, black, cream };
constexpr Finish teal { Finish::Coat::enamel, { 0.02f, 0.33f, 0.3f }, black, cream };
constexpr Finish mustard { Finish::Coat::enamel, { 0.9f, 0.5f, 0.02f }, black, cream };
constexpr Finish violet { Finish::Coat::enamel, { 0.24f, 0.1f, 0.46f }, black, cream };
} // namespace finishes
