/*
 * Puts the plug-in's editor in a desktop window and keeps messages flowing while it is needed.
 * takePicture() alternates between running the message loop and taking a snapshot, until one shows
 * more than a single colour. runUntilClosed() stays in the loop until the close button stops it.
 */
#include "PluginWindow.h"

#include "Failure.h"
#include "Screen.h"

namespace host
{
namespace
{
bool isBlank (const juce::Image& picture)
{
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.getPixelColour (x, y) != pixels.getPixelColour (0, 0))
                return false;

    return true;
}
} // namespace

std::unique_ptr<PluginWindow> PluginWindow::open (juce::AudioPluginInstance& plugin)
{
    if (juce::Desktop::getInstance().isHeadless())
        throw Failure ("there is no display to open the window on");

    // This has to come before the window exists, as creating it already sends requests to the
    // display.
    tolerateDisplayErrors();
    return std::unique_ptr<PluginWindow> (new PluginWindow (plugin));
}

PluginWindow::PluginWindow (juce::AudioPluginInstance& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure ("the plug-in has no window");

    setUsingNativeTitleBar (true);
    // The window now owns the editor and takes its size, which the next line reads back.
    setContentOwned (editor, true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

juce::Image PluginWindow::takePicture()
{
    // Nothing tells a host that a plug-in has painted, so watch for it.
    const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (30);

    // The time is checked only after a blank picture, so one that succeeds late still counts.
    while (isBlank (pictureAfterAMoment()))
        if (juce::Time::getCurrentTime() > deadline)
            throw Failure ("the plug-in's window stays blank");

    // That picture may have caught it half-way.
    return pictureAfterAMoment();
}

juce::Image PluginWindow::pictureAfterAMoment()
{
    // Sleeping instead would hold up the messages that make the editor paint.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (250);
    return snapshot (*this);
}

void PluginWindow::runUntilClosed()
{
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void PluginWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}
} // namespace host
