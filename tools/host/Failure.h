#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace host
{
/** Ends the run. The message is the one line that the user sees. */
struct Failure : std::runtime_error
{
    explicit Failure (const juce::String& message) : runtime_error (message.toStdString()) {}
};
} // namespace host
