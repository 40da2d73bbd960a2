/*
 * Copies a native window's pixels from the display, through Xlib on Linux and through JUCE
 * elsewhere. On Linux, tolerateDisplayErrors() has to run before snapshot(), so that a refused
 * request returns a failure to test for instead of ending the program.
 */
#include "Screen.h"

#include "Failure.h"

#if JUCE_LINUX
#include <X11/Xutil.h>
#endif

namespace host
{
#if JUCE_LINUX
void tolerateDisplayErrors()
{
    // Xlib keeps one handler for the whole process, so it also covers the connection that
    // snapshot() opens.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}

// JUCE's own snapshot leaves a flag uninitialised on X11, and dies of it when the image is freed.
juce::Image snapshot (const juce::Component& window)
{
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);
    const auto handle = reinterpret_cast<Window> (window.getWindowHandle());
    XWindowAttributes size {};

    if (display == nullptr || ! XGetWindowAttributes (display.get(), handle, &size))
        throw Failure ("cannot reach the window on the display");

    auto* pixels = XGetImage (display.get(), handle, 0, 0, size.width, size.height, AllPlanes, ZPixmap);

    if (pixels == nullptr)
        throw Failure ("the window does not fit on the display");

    juce::Image picture (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData target (picture, juce::Image::BitmapData::writeOnly);

    // The pixel value carries no opacity, so it is added on top: 0x336699 becomes 0xff336699.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            target.setPixelColour (x, y,
                                   juce::Colour (0xff000000 | static_cast<juce::uint32> (XGetPixel (pixels, x, y))));

    XDestroyImage (pixels);
    return picture;
}
#else
void tolerateDisplayErrors() {}

juce::Image snapshot (const juce::Component& window)
{
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle());
}
#endif
} // namespace host
