/*
 * Keeps the folder rows in step with the preset manager by discarding them all and rebuilding
 * them, never by editing a row in place. Adding or removing a folder ends in a notification to the
 * manager's listeners; the watcher among them runs init(), which reads the folder list afresh.
 * Layout works from the stored width and height, not from the component's real size, which may
 * have grown to fit more rows.
 */
#include "PresetPathsComponent.h"

#include "../Icons.h"
#include "../helpers/Captions.h"
#include "../helpers/Layout.h"
#include "Dialogs.h"

namespace Orvek_JUCE
{
namespace
{
std::unique_ptr<SVGButton> createIconButton (const juce::String& name, const juce::String& icon)
{
    constexpr auto filled = true, useHoverColour = true;

    auto button = std::make_unique<SVGButton> (name, filled, filled, filled, useHoverColour);
    button->setSVG (icon, 0.5f);
    return button;
}
} // namespace

SettingWindow::PresetPathsComponent::PresetPathsComponent (SettingManager& settings, Preset::PresetManager* presets)
    : settingManager (settings),
      presetManager (presets),
      addButton (createIconButton ("add", icons::plusIcon))
{
    addButton->setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::darkgrey);
    // The member keeps the chooser alive while its dialog is open, as destroying a
    // juce::FileChooser would dismiss it.
    addButton->onClick = [this]
    { folderChooser = dialogs::addPresetFolder (settingManager, [this] { announceFolders(); }); };
    addAndMakeVisible (*addButton);

    init (layoutWidth, layoutHeight);
}

void SettingWindow::PresetPathsComponent::init (int width, int height)
{
    layoutWidth = width;
    layoutHeight = height;
    folderLabels.clear();
    removeButtons.clear();

    // Blank entries get no row, so a row's position can differ from its folder's index: with {
    // own, "", A }, A is in row 0 but has index 2. The button therefore remembers the index.
    for (int index = 1; index < presetManager->presetFolders.size(); ++index)
        if (presetManager->presetFolders[index].containsNonWhitespaceChars())
            addRow (index);

    // At height 200 a row takes 40. With three rows the plus button ends at 20 + 120 + 40 = 180
    // and the height stays 200; with four it ends at 220 and the list grows.
    setSize (width, std::max (height, getAddButtonBounds().getBottom()));

    // The new rows need their places even if the size is the same.
    resized();
}

void SettingWindow::PresetPathsComponent::addRow (int folderIndex)
{
    auto& label = *folderLabels.emplace_back (
        std::make_unique<LabelNoEditable> (presetManager->presetFolders[folderIndex], juce::Justification::left));
    helper_functions::setCaptionColours (label, juce::Colours::whitesmoke);
    addAndMakeVisible (label);

    auto& button = *removeButtons.emplace_back (createIconButton ("remove", icons::trashIcon));
    button.setColours (juce::Colours::darkgrey, juce::Colours::darkred, juce::Colours::darkred);
    addAndMakeVisible (button);

    // The removal destroys this button and this lambda, so nothing may follow the call.
    button.onClick = [this, folderIndex] { removeFolder (folderIndex); };
}

// The trash icons are dark grey, and so may the blurred picture behind them be.
void SettingWindow::PresetPathsComponent::paint (juce::Graphics& g)
{
    const auto size = 0.85f * (float) getRowHeight();
    g.setColour (juce::Colours::black.withAlpha (0.8f));

    for (const auto& button : removeButtons)
        g.fillEllipse (button->getBounds().toFloat().withSizeKeepingCentre (size, size));
}

void SettingWindow::PresetPathsComponent::resized()
{
    for (size_t index = 0; index < folderLabels.size(); ++index)
    {
        juce::Rectangle row (0, (int) index * getRowHeight(), layoutWidth, getRowHeight());
        folderLabels[index]->setBounds (row.removeFromLeft (layout::roundedFraction (layoutWidth, 0.8f)));
        removeButtons[index]->setBounds (row);
    }

    addButton->setBounds (getAddButtonBounds());
}

juce::Rectangle<int> SettingWindow::PresetPathsComponent::getAddButtonBounds() const
{
    const auto width = layout::roundedFraction (layoutWidth, 0.2f);
    const auto top = layoutHeight / 10 + (int) folderLabels.size() * getRowHeight();
    return { layoutWidth / 2 - width / 2, top, width, getRowHeight() };
}

void SettingWindow::PresetPathsComponent::removeFolder (int folderIndex)
{
    // Later folders move down one index here, so the indices held by the other buttons are stale
    // until the announcement rebuilds the rows.
    presetManager->presetFolders.remove (folderIndex);
    settingManager.saveSetting (true);
    announceFolders();
}

void SettingWindow::PresetPathsComponent::announceFolders()
{
    // A rescan that finds no preset at all tells nobody.
    presetManager->listeners.call (&Preset::PresetManager::Listener::presetListUpdated);
}
} // namespace Orvek_JUCE
