set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A host loads many plug-ins into one process, each with its own JUCE: ours must export none of it.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(TARVO_SANITIZERS)
    add_compile_options(-fsanitize=${TARVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TARVO_SANITIZERS})
endif()

# Linked by every target that holds our own code, and by none that compiles JUCE.
add_library(strict_warnings INTERFACE)

if(MSVC)
    target_compile_options(strict_warnings INTERFACE /W4 /WX)
else()
    target_compile_options(strict_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
endif()

# Most of the time for a file goes into JUCE's headers, so the files of a target are compiled several at
# a time, as JUCE's own modules are. Names in anonymous namespaces must be unique within the target.
function(tarvo_compile_in_batches target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)

    # GCC takes a file that is included in a batch for a header.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
