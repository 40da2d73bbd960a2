/*
 * Shows the folder list in a viewport and rebuilds it to fit on each resize, while the list itself
 * handles adding and removing folders. "Save" therefore has no fields to collect: it saves the
 * settings and starts the closing fade.
 */
#include "SettingWindow.h"

#include "../helpers/Captions.h"
#include "../helpers/Layout.h"
#include "PresetPathsComponent.h"

namespace Orvek_JUCE
{
SettingWindow::SettingWindow (SettingManager& manager, ComponentList* listToDisable)
    : FloatingWindow (listToDisable),
      settingManager (manager),
      presetPathsComponent (std::make_unique<PresetPathsComponent> (manager, manager.presetManager))
{
    saveButton.onClick = [this]
    {
        settingManager.saveSetting (true);
        windowOpenOrClose (false);
    };

    // Passing false leaves ownership with the unique_ptr; otherwise the viewport would delete the
    // list as well.
    presetFoldersViewport.setViewedComponent (presetPathsComponent.get(), false);
    addAndMakeVisible (presetFoldersViewport);

    for (auto* caption : { &presetFoldersCaption, &preferenceCaption })
    {
        helper_functions::setCaptionColours (*caption);
        addAndMakeVisible (caption);
    }
}

// Defined here, where PresetPathsComponent is a complete type, because its unique_ptr needs that
// to delete it.
SettingWindow::~SettingWindow() = default;

void SettingWindow::resized()
{
    // Comes first because the captions take their width from the cancel button.
    layOutBackdropAndButtons();

    constexpr int scrollBarRoom = 10;
    const auto list = layout::centredFraction (getLocalBounds(), 0.8f, 0.4f);
    presetPathsComponent->init (std::max (0, list.getWidth() - scrollBarRoom), list.getHeight());
    presetFoldersViewport.setBounds (list);

    const auto captionHeight = getHeight() / 15;
    const juce::Rectangle aboveList (list.getX(), list.getY() - captionHeight, 2 * cancelButton.getWidth(),
                                     captionHeight);

    presetFoldersCaption.setBounds (aboveList);
    presetFoldersCaption.setFont (juce::FontOptions (0.6f * (float) captionHeight));

    // At height 600 the list starts at 180, its caption at 140 and this one at 140 / 2 - 20 = 50.
    preferenceCaption.setBounds (aboveList.withY (aboveList.getY() / 2 - getHeight() / 30));
    preferenceCaption.setFont (juce::FontOptions ((float) captionHeight, juce::Font::bold));
}

void SettingWindow::prepareToShow()
{
    componentsToDisable->setBlocked (true);
}
} // namespace Orvek_JUCE
