/*
 * Holds six pictures as complete SVG documents in raw string literals, so no icon file has to be
 * loaded at run time. The constants are inline, so several sources can include the header and
 * share one definition. Five of them draw on the same 960-unit canvas, whose viewBox starts at y =
 * -960, which is why their y coordinates are negative; the heart uses a 24-unit canvas.
 */
#pragma once

/** The toolkit's own icons, for SVGButton::setSVG(). A hole runs against the shape around it, since
    the button fills by the non-zero rule. */
namespace Orvek_JUCE::icons
{
// The second subpath runs anticlockwise inside the clockwise page, so the windings cancel to 0 and
// cut it out. The two bars run clockwise again, which brings the sum back to 1 and fills them.
inline constexpr auto saveIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M240-880H570L790-660V-150a70 70 0 0 1-70 70H240a70 70 0 0 1-70-70V-810a70 70 0 0 1 70-70Z
         M240-810V-150H720V-590H560a60 60 0 0 1-60-60V-810Z
         M355-475H605a35 35 0 0 1 0 70H355a35 35 0 0 1 0-70Z
         M355-325H525a35 35 0 0 1 0 70H355a35 35 0 0 1 0-70Z"/></svg>)";

inline constexpr auto heartIcon = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 24 24">
<path fill-rule="nonzero" d="M12 21C9 18.6 2.5 14.2 2.5 8.6A5.1 5.1 0 0 1 12 6A5.1 5.1 0 0 1 21.5 8.6
                             C21.5 14.2 15 18.6 12 21Z"/></svg>)";

inline constexpr auto undoIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M130-620L370-800V-660H590a240 240 0 0 1 0 480H300a40 40 0 0 1 0-80H590a160 160 0 0 0 0-320H370V-440Z"/>
</svg>)";

// Mirrors undoIcon: x becomes 960 - x, so 130 turns into 830, and the arcs' sweep flags are
// flipped to match.
inline constexpr auto redoIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M830-620L590-800V-660H370a240 240 0 0 0 0 480H660a40 40 0 0 0 0-80H370a160 160 0 0 1 0-320H590V-440Z"/>
</svg>)";

inline constexpr auto plusIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M440-440H200v-80h240v-240h80v240h240v80H520v240h-80v-240Z"/></svg>)";

inline constexpr auto trashIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M190-780H370V-820a40 40 0 0 1 40-40H550a40 40 0 0 1 40 40V-780H770a38 38 0 0 1 0 76H190a38 38 0 0 1 0-76Z
         M220-650H292V-200a28 28 0 0 0 28 28H640a28 28 0 0 0 28-28V-650H740V-200a100 100 0 0 1-100 100H320
         a100 100 0 0 1-100-100Z
         M370-570a36 36 0 0 1 72 0V-300a36 36 0 0 1-72 0Z
         M518-570a36 36 0 0 1 72 0V-300a36 36 0 0 1-72 0Z"/></svg>)";
} // namespace Orvek_JUCE::icons
