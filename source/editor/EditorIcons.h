#pragma once

/** The window's own icons, for SVGButton::setSVG(). Holes run anticlockwise, so that they stay empty. */
namespace icons
{
inline constexpr auto power = R"(
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M734-732A380 380 0 1 1 226-732A45 45 0 0 1 286-666A290 290 0 1 0 674-666A45 45 0 0 1 734-732Z
         M435-845a45 45 0 0 1 90 0V-485a45 45 0 0 1-90 0Z"/></svg>)";

inline constexpr auto gear = R"(
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M395-785L415-896H545L565-785L636-756L728-820L820-728L756-636L785-565L896-545V-415L785-395L756-324
         L820-232L728-140L636-204L565-175L545-64H415L395-175L324-204L232-140L140-232L204-324L175-395L64-415
         V-545L175-565L204-636L140-728L232-820L324-756Z
         M480-630a150 150 0 0 0 0 300a150 150 0 0 0 0-300Z"/></svg>)";

/** A closed padlock, for whatever this edition shows but does not include. */
inline constexpr auto temp1 = R"(
<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 -960 960 960">
<path d="M240-600H270V-680a210 210 0 0 1 420 0V-600H720a80 80 0 0 1 80 80V-160a80 80 0 0 1-80 80H240
         a80 80 0 0 1-80-80V-520a80 80 0 0 1 80-80Z
         M360-600H600V-680a120 120 0 0 0-240 0Z
         M480-420a80 80 0 0 0 0 160a80 80 0 0 0 0-160Z"/></svg>)";
} // namespace icons
