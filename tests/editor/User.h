#pragma once

#include <Components.h>

namespace test::user
{
/** Sends real input to the display, and returns once the display has it.

    The window handles it a little later, in the order it was sent: wait for its effect. */
inline void xdotool (const juce::String& commands, const juce::String& textArgument = {})
{
    auto arguments = juce::StringArray::fromTokens ("xdotool " + commands, false);
    arguments.add (textArgument);

    juce::ChildProcess process;
    ASSERT_TRUE (process.start (arguments));
    ASSERT_TRUE (pumpUntil ([&] { return ! process.isRunning(); }));
}

/** Waits with a hand that trembles by a pixel. JUCE can leave the display's last event in its queue
    until another arrives, so a mouse at perfect rest might never see its click take effect. */
template <typename Condition>
[[nodiscard]] bool waitUntil (Condition&& condition)
{
    return pumpUntil (
        [&]
        {
            xdotool ("mousemove_relative -- 1 0 mousemove_relative -- -1 0");
            return condition();
        });
}

/** Waits until nothing covers the spot, and follows it if its window is still finding its place. */
inline void pointAt (const juce::Component& target, juce::Point<int> spot)
{
    const auto hasArrived = [&]
    {
        if (target.isMouseOver (true) && target.getMouseXYRelative() == spot)
            return true;

        const auto position = target.localPointToGlobal (spot);
        xdotool ("mousemove " + juce::String (position.x) + " " + juce::String (position.y));
        return false;
    };

    ASSERT_TRUE (waitUntil (hasArrived)) << "the mouse cannot reach '" << target.getName() << "'";
}

inline void pointAt (const juce::Component& target)
{
    pointAt (target, target.getLocalBounds().getCentre());
}

inline void click (const juce::Component& target)
{
    pointAt (target);
    xdotool ("click 1");
}

inline void holdDown (const juce::Component& target)
{
    pointAt (target);
    xdotool ("mousedown 1");
    ASSERT_TRUE (waitUntil ([&] { return target.isMouseButtonDown(); }));
}

inline void letGo()
{
    xdotool ("mouseup 1");
    ASSERT_TRUE (waitUntil ([] { return ! juce::Desktop::getInstance().getMainMouseSource().isDragging(); }));
}

inline void dragUp (const juce::Component& target, int pixels)
{
    holdDown (target);
    xdotool ("mousemove_relative -- 0 " + juce::String (-pixels));
    letGo();
}

/** Types over what is selected in a field, once that has the focus. */
inline void typeWhenFocused (const juce::Component& field, const juce::String& text)
{
    ASSERT_TRUE (waitUntil ([&] { return field.hasKeyboardFocus (true); }));
    xdotool ("type", text);
}

inline void typeInto (const juce::Component& field, const juce::String& text)
{
    click (field);
    typeWhenFocused (field, text);
}

inline void tabInto (const juce::Component& field, const juce::String& text)
{
    xdotool ("key Tab");
    typeWhenFocused (field, text);
}
} // namespace test::user
