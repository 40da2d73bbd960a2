#include "Dialogs.h"

namespace Orvek_JUCE::dialogs
{
constexpr auto warningIcon = juce::MessageBoxIconType::WarningIcon;

juce::ScopedMessageBox warn (const juce::String& title, const juce::String& message,
                             juce::Component* associatedComponent, std::function<void()> onClosed)
{
    return juce::NativeMessageBox::showScopedAsync (
        juce::MessageBoxOptions::makeOptionsOk (warningIcon, title, message, {}, associatedComponent),
        [onClosed] (int) { juce::NullCheckedInvocation::invoke (onClosed); });
}

juce::ScopedMessageBox reportSaveFailure (juce::Component* associatedComponent, std::function<void()> onClosed)
{
    return warn ("Preset Save Failure", "Unable to save preset", associatedComponent, std::move (onClosed));
}

juce::ScopedMessageBox ask (const juce::String& title, const juce::String& message,
                            juce::Component* associatedComponent, std::function<void (bool)> onAnswered)
{
    return juce::NativeMessageBox::showScopedAsync (
        juce::MessageBoxOptions::makeOptionsOkCancel (warningIcon, title, message, {}, {}, associatedComponent),
        [onAnswered] (int result) { onAnswered (result != 0); });
}

std::unique_ptr<juce::FileChooser> addPresetFolder (SettingManager& settings, std::function<void()> onClosed)
{
    auto chooser = std::make_unique<juce::FileChooser> ("Add Preset Folder");

    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                          [&settings, onClosed] (const juce::FileChooser& closed)
                          {
                              settings.addPresetFolder (closed.getResult());
                              juce::NullCheckedInvocation::invoke (onClosed);
                          });
    return chooser;
}
} // namespace Orvek_JUCE::dialogs
