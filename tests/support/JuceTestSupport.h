#pragma once

#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

namespace test
{
/** The home folder of the running test: empty when the test starts, removed when it ends. */
inline juce::File home()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

/** Delivers messages and timer callbacks for a while. */
inline void pumpMessages (int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Delivers messages until the condition holds. False if it has not after a generous time. */
template <typename Condition>
[[nodiscard]] bool pumpUntil (Condition&& condition)
{
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (20);

    while (! condition())
    {
        if (juce::Time::getCurrentTime() > deadline)
            return false;

        pumpMessages (5);
    }

    return true;
}
} // namespace test
