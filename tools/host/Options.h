#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace host
{
/** The command line of ./run. Relative paths start at the working directory. */
struct Options
{
    struct Setting
    {
        juce::String parameterId, value;
    };

    static const char* const usage;

    /** Throws a Failure at the first argument that makes no sense. */
    static Options parse (const juce::StringArray& arguments);

    std::optional<juce::File> input, output, screenshot;
    std::vector<Setting> settings;
    std::optional<int> quality;
    bool window = false;
    bool help = false;
};
} // namespace host
