find_package(Eigen3 3.4 REQUIRED NO_MODULE)
find_package(nlohmann_json 3.11 REQUIRED)

if(TARVO_JUCE_DIR)
    add_subdirectory("${TARVO_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.4 GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

if(NOT TARGET juce::juce_animation)
    message(FATAL_ERROR "TARVO_JUCE_DIR must hold JUCE 8")
endif()
