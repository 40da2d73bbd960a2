#pragma once

#include <juce_core/juce_core.h>

/** The names of the plug-in being built, as CMake gives them. */
namespace Orvek_JUCE::Product
{
inline constexpr auto maker = JucePlugin_Manufacturer;

/** The editions of a family share their preset folder and their presets' file extension. */
inline constexpr auto family = ORVEK_PRODUCT_FAMILY;
inline constexpr auto edition = JucePlugin_Name;
inline constexpr auto version = JucePlugin_VersionString;

/** The folder of this name among the maker's folders in the user's application data. */
inline juce::File getDataFolder (const juce::String& name)
{
    const auto applicationData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    return applicationData.getChildFile (maker).getChildFile (name);
}
} // namespace Orvek_JUCE::Product
