#pragma once

/** Hosts, projects and presets know the parameters by these strings: never change one. */
namespace ParameterIDs
{
inline constexpr auto sustain = "sustain";
inline constexpr auto fuzzSelector = "fuzz_selector";
inline constexpr auto clippingMode = "clipping_mode";
inline constexpr auto tone = "tone";
inline constexpr auto toneSelector = "tone_selector";
inline constexpr auto toneMode = "tone_mode";
inline constexpr auto volume = "volume";
inline constexpr auto modMode = "mod_mode";
inline constexpr auto inputLevel = "input_level";
inline constexpr auto outputLevel = "output_level";
inline constexpr auto doubling = "doubling";
inline constexpr auto mix = "mix";
inline constexpr auto bypass = "bypass";
inline constexpr auto power = "power";
} // namespace ParameterIDs
