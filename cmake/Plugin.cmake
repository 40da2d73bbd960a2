if(WIN32)
    set(plugin_format AAX)
else()
    set(plugin_format VST3)
endif()

# The static library Tarvo_Zazu holds JUCE and all our layers. The bundle, the tests and the
# benchmarks link it, so each source is compiled once.
juce_add_plugin(Tarvo_Zazu
    FORMATS ${plugin_format}
    PRODUCT_NAME ${PROJECT_NAME}
    COMPANY_NAME ${TARVO_MAKER}
    BUNDLE_ID com.${TARVO_MAKER}.${PROJECT_NAME}
    PLUGIN_MANUFACTURER_CODE Orvk
    PLUGIN_CODE Trvl
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    VST3_CATEGORIES Fx Distortion
    VST3_AUTO_MANIFEST FALSE # making one constructs the processor, which writes into the builder's home folder
    AAX_CATEGORY Harmonic)

target_link_libraries(Tarvo_Zazu PRIVATE juce::juce_animation juce::juce_audio_processors)

target_compile_definitions(Tarvo_Zazu PUBLIC
    JUCE_MODAL_LOOPS_PERMITTED=1 # the tests pump messages; the plug-in itself runs no modal loop
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(TARGET Tarvo_Zazu_VST3)
    # The VST3 SDK spells its codes as multi-character constants.
    target_compile_options(Tarvo_Zazu_VST3 PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-multichar>)

    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(exports "${CMAKE_CURRENT_LIST_DIR}/vst3-exports.map")
        target_link_options(Tarvo_Zazu_VST3 PRIVATE "LINKER:--version-script=${exports}")
        set_target_properties(Tarvo_Zazu_VST3 PROPERTIES LINK_DEPENDS "${exports}")
    endif()

    set(TARVO_BUNDLE "${PROJECT_BINARY_DIR}/${PROJECT_NAME}.vst3")
    add_custom_command(TARGET Tarvo_Zazu_VST3 POST_BUILD VERBATIM COMMAND "${CMAKE_COMMAND}" -E copy_directory
        "$<GENEX_EVAL:$<TARGET_PROPERTY:Tarvo_Zazu_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>" "${TARVO_BUNDLE}")
endif()

# JUCE's headers, configured as the library above compiles them.
add_library(juce_headers INTERFACE)
target_include_directories(juce_headers SYSTEM INTERFACE "${JUCE_MODULES_DIR}")
target_compile_definitions(juce_headers INTERFACE $<TARGET_PROPERTY:Tarvo_Zazu,COMPILE_DEFINITIONS>)

# The sources in the current folder and below it.
function(tarvo_glob_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarvo_add_layer(name [layer it may use]...)
# Compiles the current folder into the plug-in. A layer sees only the headers of the layers it
# names, which keeps the dependencies pointing one way.
function(tarvo_add_layer name)
    tarvo_glob_sources(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC juce_headers ${ARGN} PRIVATE strict_warnings)
    target_sources(Tarvo_Zazu PRIVATE $<TARGET_OBJECTS:${name}>)
    tarvo_compile_in_batches(${name})
endfunction()
