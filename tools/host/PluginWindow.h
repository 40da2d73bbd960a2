#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{
/** Shows a hosted plug-in's editor on the desktop, and follows its size. */
class PluginWindow final : private juce::DocumentWindow
{
public:
    /** Throws a Failure if there is no display. */
    static std::unique_ptr<PluginWindow> open (juce::AudioPluginInstance&);

    /** Delivers messages until the plug-in has painted, and returns its pixels without the
        window's frame. Throws a Failure if it never paints or does not fit on the display. */
    juce::Image takePicture();

    /** Delivers messages until the user closes the window. */
    void runUntilClosed();

private:
    explicit PluginWindow (juce::AudioPluginInstance&);

    void closeButtonPressed() override;
    juce::Image pictureAfterAMoment();
};
} // namespace host
