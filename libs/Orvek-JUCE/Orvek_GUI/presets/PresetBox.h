#pragma once

#include "../look_and_feel/PresetComboBox_LookAndFeel.h"
#include "../widgets/SVGButton.h"
#include "../widgets/TriangleArrowButton.h"
#include "../windows/PresetSaveWindow.h"
#include "PresetManagerWatcher.h"

namespace Orvek_JUCE
{
/** The preset selector: the selected preset's name, with a "*" while it has unsaved changes, over a
    menu of every preset and command; two arrows that step through the presets; a save icon and a heart.

    It keeps no state of its own, and rebuilds itself whenever the preset manager reports a change. */
class PresetBox : public Component, private juce::AsyncUpdater
{
public:
    /** Shows the preset manager of the save window. That window, which must not be null, and the
        managers must outlive the box. The undo manager and the colour are not used. */
    PresetBox (juce::UndoManager&, SettingManager&, PresetSaveWindow*, const juce::Colour&);

    void resized() override;

    /** The owner fills its table of colours. */
    PresetComboBox_LookAndFeel presetComboBoxLAF;

private:
    using Action = void (PresetBox::*)();

    // The box itself: PresetBox.cpp
    void setUpComboBox();
    void setUpArrow (TriangleShapeButton& arrow, bool forward);
    void setUpIcons();
    void presetListUpdated();
    void updatePresetBoxText();
    void handleAsyncUpdate() override;

    // The menu: PresetBoxMenu.cpp. An int, given or returned, is the last item ID in use.
    void rebuildMenu();
    int createPresetsMenu (int lastId);
    int addBasicPresetOptions (juce::PopupMenu*, int lastId);
    int addPresetShareOptions (juce::PopupMenu*, int lastId);
    void addCustomPresetFolderOptions (juce::PopupMenu*, int lastId);
    int addPresetMenuItem (juce::PopupMenu*, int lastId, const juce::String& text, Action);
    juce::PopupMenu::Item createMenuItem (int id, const juce::String& text, std::function<void (PresetBox&)> action);

    // What the buttons and the menu do: PresetBoxActions.cpp
    void loadPresetSafe (std::unique_ptr<Preset::PresetFile>);
    void stepThroughPresets (bool forward);
    void storeFavourite();
    void openSaveWindow();
    void saveAsDefault();
    void overwritePreset();
    void deletePreset();
    void resetPreset();
    void copyPreset();
    void pastePreset();
    void choosePresetFile();
    void rescanPresets();
    void chooseUserPresetFolder();

    static constexpr float arrowThicknessDivisor = 15.0f;
    static constexpr float arrowHeightRatio = 0.8f;

    SettingManager& settingManager;
    PresetSaveWindow& presetSaveWindow;
    Preset::PresetManager& presetManager;

    juce::ComboBox presetComboBox;
    TriangleArrowButton<45, helper_functions::Direction::left> prevButton { "Prev" };
    TriangleArrowButton<45, helper_functions::Direction::right> nextButton { "Next" };
    SVGButton saveAsButton { "saveAsButton" };
    SVGButton favoriteButton { "favoriteButton", false, false }; // hollow unless a favourite

    juce::String presetBoxText;
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::ScopedMessageBox failureMessage, deleteQuestion;

    PresetManagerWatcher watcher { presetManager, [this] { presetListUpdated(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBox)
};
} // namespace Orvek_JUCE
