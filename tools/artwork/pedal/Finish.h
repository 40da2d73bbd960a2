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
constexpr Colour black { 0.009f, 0.007f, 0.006f };
constexpr Colour cream { 0.85f, 0.74f, 0.53f };

constexpr Finish copper { Finish::Coat::brushedMetal, { 0.9f, 0.36f, 0.17f }, black, cream };
constexpr Finish steel { Finish::Coat::brushedMetal, { 0.66f, 0.7f, 0.75f }, black, { 0.6f, 0.04f, 0.02f } };
constexpr Finish teal { Finish::Coat::enamel, { 0.02f, 0.33f, 0.3f }, black, cream };
constexpr Finish mustard { Finish::Coat::enamel, { 0.72f, 0.43f, 0.03f }, black, cream };
constexpr Finish violet { Finish::Coat::enamel, { 0.24f, 0.1f, 0.46f }, black, cream };
} // namespace finishes
