#pragma once

#include <juce_core/juce_core.h>

namespace Orvek_JUCE
{
/** The window's scale in percent. Message thread only. */
struct GuiResizeManager
{
    static inline const juce::Identifier settingTag { "gui_resize_settings" };
    static inline const juce::Identifier defaultPercentageTag { "default_percentage" };

    static constexpr std::uint64_t fullSize = 100;

    /** A value outside the limits gives the full size. */
    void setPercentage (std::uint64_t value) { percentage = value >= minimum && value <= maximum ? value : fullSize; }

    std::uint64_t percentage = fullSize;
    std::uint64_t maximum = 200;
    std::uint64_t minimum = 50;
};
} // namespace Orvek_JUCE
