#pragma once

#include "../presets/PresetManagerWatcher.h"
#include "../widgets/SVGButton.h"
#include "SettingWindow.h"

namespace Orvek_JUCE
{
/** The settings window's list: a row with a trash icon for each preset folder but the first, which
    is the user's own, and a plus icon below them. It follows the preset manager by itself. */
class SettingWindow::PresetPathsComponent final : public Component
{
public:
    PresetPathsComponent (SettingManager&, Preset::PresetManager*);

    /** Rebuilds the rows, five to this height. The list grows taller when they need more room. */
    void init (int width, int height);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addRow (int folderIndex);
    juce::Rectangle<int> getAddButtonBounds() const;
    int getRowHeight() const { return layoutHeight / 5; }

    void removeFolder (int folderIndex);
    void announceFolders();

    SettingManager& settingManager;
    Preset::PresetManager* const presetManager;
    int layoutWidth = 200, layoutHeight = 200;

    std::vector<std::unique_ptr<LabelNoEditable>> folderLabels;
    std::vector<std::unique_ptr<SVGButton>> removeButtons;
    std::unique_ptr<SVGButton> addButton;
    std::unique_ptr<juce::FileChooser> folderChooser;

    PresetManagerWatcher watcher { *presetManager, [this] { init (layoutWidth, layoutHeight); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetPathsComponent)
};
} // namespace Orvek_JUCE
