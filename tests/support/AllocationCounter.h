#pragma once

namespace test
{
/** How often this thread has allocated, through new or malloc, in our code or in JUCE's. */
long allocationsSoFar();

template <typename Function>
long countAllocations (Function&& function)
{
    const auto before = allocationsSoFar();
    function();
    return allocationsSoFar() - before;
}
} // namespace test
