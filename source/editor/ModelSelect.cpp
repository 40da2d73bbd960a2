/*
 * Shows five model icons in an evenly spaced row, with the first at full strength and padlocks
 * over the other four. The constructor loads the icons before it hands them to the buttons, and
 * adds the locks last so that they lie on top.
 */
#include "ModelSelect.h"

#include "Styles.h"

#include <BinaryData.h>

namespace layout = Orvek_JUCE::layout;

namespace
{
constexpr int iconWidth = 517, iconHeight = 607;
constexpr float lockedOpacity = 0.55f;
} // namespace

ModelSelect::ModelSelect()
{
    using namespace BinaryData;
    kovaIcon = juce::ImageCache::getFromMemory (Icon_50_Kova_Zazu_png, Icon_50_Kova_Zazu_pngSize);
    vaskIcon = juce::ImageCache::getFromMemory (Icon_50_Vask_png, Icon_50_Vask_pngSize);
    plovIcon = juce::ImageCache::getFromMemory (Icon_50_Plov_png, Icon_50_Plov_pngSize);
    selmIcon = juce::ImageCache::getFromMemory (Icon_50_Selm_png, Icon_50_Selm_pngSize);
    durnIcon = juce::ImageCache::getFromMemory (Icon_50_Durn_png, Icon_50_Durn_pngSize);

    for (size_t i = 0; i < modelButtons.size(); ++i)
        addModel (*modelButtons[i], *modelIcons[i], i == 0);

    for (auto* lock : lockButtons)
    {
        styles::makePadlock (*lock);
        addAndMakeVisible (lock);
    }
}

void ModelSelect::addModel (juce::ImageButton& button, const juce::Image& icon, bool isIncluded)
{
    const auto opacity = isIncluded ? 1.0f : lockedOpacity;
    const auto noOverlay = juce::Colours::transparentBlack;

    // The empty images make the button reuse the icon in its other states. A toggled button is
    // drawn in its down state, so the included model gets full opacity without being pressed.
    button.setImages (false, true, true, icon, lockedOpacity, noOverlay, {}, opacity, noOverlay, {}, opacity,
                      noOverlay);
    button.setClickingTogglesState (true);
    button.setToggleState (isIncluded, juce::dontSendNotification);
    button.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (button);
}

void ModelSelect::resized()
{
    const auto scale = (float) getHeight() / (float) iconHeight;
    const juce::Rectangle icon (layout::fraction (iconWidth, scale), layout::fraction (iconHeight, scale));

    const auto numModels = (int) modelButtons.size();
    // With a width of 500 and icons 80 wide, the gap is (500 - 400) / 4 = 25 and the icons start
    // at 0, 105, 210, 315 and 420.
    const auto gap = (getWidth() - numModels * icon.getWidth()) / (numModels - 1);

    for (int i = 0; i < numModels; ++i)
        modelButtons[i]->setBounds (icon.withX (i * (icon.getWidth() + gap)));

    // Lock i belongs to model i + 1, because the first model has none.
    for (size_t i = 0; i < lockButtons.size(); ++i)
        lockButtons[i]->setBounds (layout::centredFraction (modelButtons[i + 1]->getBounds(), 0.5f));
}
