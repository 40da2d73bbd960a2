#pragma once

#include <Orvek_AudioPlugin_Utils.h>

/** The system's message boxes and choosers. Each returns at once, and the dialog stays open for as
    long as the result is kept. Destroying the result closes the dialog without calling back, so a
    callback may refer to whatever holds it. */
namespace Orvek_JUCE::dialogs
{
[[nodiscard]] juce::ScopedMessageBox warn (const juce::String& title, const juce::String& message,
                                           juce::Component* associatedComponent, std::function<void()> onClosed = {});

[[nodiscard]] juce::ScopedMessageBox reportSaveFailure (juce::Component* associatedComponent,
                                                        std::function<void()> onClosed = {});

/** A warning with "OK" and "Cancel". */
[[nodiscard]] juce::ScopedMessageBox ask (const juce::String& title, const juce::String& message,
                                          juce::Component* associatedComponent,
                                          std::function<void (bool confirmed)> onAnswered);

/** Adds the chosen folder to the preset folders. After a cancel too it saves, rescans and calls back. */
[[nodiscard]] std::unique_ptr<juce::FileChooser> addPresetFolder (SettingManager&, std::function<void()> onClosed);
} // namespace Orvek_JUCE::dialogs
