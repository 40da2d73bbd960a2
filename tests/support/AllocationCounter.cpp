// The linker's --wrap sends the allocation functions here. Unlike replacing them, that also works
// under the sanitizers.

#include "AllocationCounter.h"

#include <cstddef>

// One counter for each thread, so that work on other threads stays out of the difference that
// countAllocations() takes. Its constant initialiser needs no start-up code, so even a program's
// first allocation finds it ready.
static thread_local long allocations = 0;

long test::allocationsSoFar()
{
    return allocations;
}

// Under --wrap, the __real_ name still reaches the original function. A call by the plain name
// would come back to the wrapper and recurse without end.
#define COUNT_CALLS(name, parameters, arguments)                                                                       \
    extern "C" void* __real_##name parameters;                                                                         \
    extern "C" void* __wrap_##name parameters                                                                          \
    {                                                                                                                  \
        ++allocations;                                                                                                 \
        return __real_##name arguments;                                                                                \
    }

COUNT_CALLS (malloc, (std::size_t size), (size))
COUNT_CALLS (calloc, (std::size_t count, std::size_t size), (count, size))
COUNT_CALLS (realloc, (void* block, std::size_t size), (block, size))
COUNT_CALLS (_Znwm, (std::size_t size), (size)) // operator new
COUNT_CALLS (_Znam, (std::size_t size), (size)) // operator new[]
