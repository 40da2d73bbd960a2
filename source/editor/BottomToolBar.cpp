/*
 * Builds and lays out the bottom strip, and keeps its mode box in step with the plug-in's
 * processing mode. A choice in the box goes through onChange into the shared atomic. A change from
 * elsewhere is found by a timer, which compares the atomic with shownMode, the mode last shown or
 * chosen. The layout depends on order, because some controls take their position from one placed
 * before them.
 */
#include "BottomToolBar.h"

#include "EditorIcons.h"

namespace layout = Orvek_JUCE::layout;
namespace Product = Orvek_JUCE::Product;

namespace
{
#if JUCE_MAC
constexpr auto platformName = "Intel Mac";
#elif JUCE_WINDOWS
constexpr auto platformName = "Windows x64";
#else
constexpr auto platformName = "Linux x64";
#endif

constexpr float defaultLabelFontHeight = 15.0f;

juce::URL getProductPage()
{
    // The host macro must be a string literal, since it is joined with its neighbours at compile
    // time.
    return juce::URL ("https://" TARVO_PRODUCT_HOST "/l/" + juce::String (Product::family));
}
} // namespace

BottomToolBar::BottomToolBar (Orvek_JUCE::ProcessorInfo& info, Orvek_JUCE::SettingWindow& windowToOpen)
    : processingMode (*info.mode),
      settingWindow (windowToOpen),
      versionLabel ("v" + juce::String (Product::version), juce::Justification::centred),
      channelLabel ("Stereo", juce::Justification::centred),
      platformLabel (platformName, juce::Justification::centred),
      unlockLink ("UNLOCK ALL FEATURES", getProductPage())
{
    if (info.numChannels != 2)
        channelLabel.setText ("Mono", juce::dontSendNotification);

    addModeSelector();
    addPanicButton();
    addLabel (versionLabel);
    addLabel (channelLabel);
    addLabel (platformLabel);
    addLink();
    addSettingButton();

    // The mode is no parameter, so nothing announces that the host has restored another one.
    startTimerHz (10);
}

BottomToolBar::~BottomToolBar()
{
    // Ends the callbacks before the members that they use are destroyed.
    stopTimer();
}

void BottomToolBar::addModeSelector()
{
    // The item ids are the mode values themselves, so a selected id can be stored as the mode
    // without a table. JUCE keeps id 0 for "nothing selected", so neither mode may be 0.
    modeComboBox.addItem ("HighQuality", Orvek_JUCE::ProcessorInfo::highQuality);
    modeComboBox.addItem ("LowLatency", Orvek_JUCE::ProcessorInfo::lowLatency);
    showProcessingMode();

    modeComboBox.onChange = [this]
    {
        // With both set to the new id, the next timer tick finds no difference and leaves the box
        // alone.
        shownMode = modeComboBox.getSelectedId();
        processingMode = shownMode;
    };

    modeComboBox.setJustificationType (juce::Justification::centred);
    // The box does not own its look. modeComboBoxLAF is declared before it in the class, and so is
    // destroyed after it.
    modeComboBox.setLookAndFeel (&modeComboBoxLAF);
    addAndMakeVisible (modeComboBox);
}

void BottomToolBar::addPanicButton()
{
    panicButton.cornerSizeRatio = 0.3f;
    panicButton.setColours (juce::Colours::transparentBlack, barColour.darker (0.2f), juce::Colours::whitesmoke,
                            juce::Colours::whitesmoke);
    panicButton.setColour (Orvek_JUCE::TextButton::outlineColourId, juce::Colours::dimgrey);
    addAndMakeVisible (panicButton);
}

void BottomToolBar::addLabel (juce::Label& label)
{
    Orvek_JUCE::helper_functions::setCaptionColours (label);
    addAndMakeVisible (label);
}

void BottomToolBar::addLink()
{
    unlockLink.setColour (juce::HyperlinkButton::textColourId, juce::Colours::whitesmoke);
    addAndMakeVisible (unlockLink);
}

void BottomToolBar::addSettingButton()
{
    settingButton.setSVG (icons::gear, 0.45f);
    settingButton.setColours (juce::Colours::whitesmoke, juce::Colours::whitesmoke, juce::Colours::whitesmoke);
    settingButton.setClickingTogglesState (true);

    settingButton.onClick = [this]
    {
        settingWindow.prepareToShow();
        settingWindow.windowOpenOrClose (true);
    };

    addAndMakeVisible (settingButton);
}

void BottomToolBar::paint (juce::Graphics& g)
{
    g.fillAll (barColour);
}

void BottomToolBar::resized()
{
    // The whole strip stays in bar for the controls placed on their own, while leftEnd shrinks
    // with each control cut from it.
    const auto bar = getLocalBounds();
    const auto twelfth = getWidth() / 12;

    auto leftEnd = bar;
    settingButton.setBounds (leftEnd.removeFromLeft (getHeight()));
    platformLabel.setBounds (leftEnd.removeFromLeft (layout::fraction (twelfth, 1.5f)));
    platformLabel.setFont (juce::FontOptions (0.4f * (float) getHeight()));
    channelLabel.setBounds (leftEnd.removeFromLeft (twelfth));

    // The division above drops the remainder: at a width of 1000 a twelfth is 83, so this label
    // runs from 913 to 996.
    versionLabel.setBounds (bar.withX (11 * twelfth).withWidth (twelfth));

    // In a small window the default font gives way, or these two would be cut short.
    for (auto* label : { &channelLabel, &versionLabel })
        label->setFont (juce::FontOptions (std::min (defaultLabelFontHeight, 0.5f * (float) getHeight())));

    // Ends where the version label starts, so that label must have its bounds by now.
    panicButton.setBounds (
        bar.withSizeKeepingCentre (layout::roundedFraction (twelfth, 0.85f), proportionOfHeight (0.65f))
            .withRightX (versionLabel.getX()));
    // Measured from the panic button in turn, with a gap of a third of a twelfth, 27 pixels at a
    // width of 1000.
    modeComboBox.setBounds (layout::centredFraction (bar.withWidth (2 * twelfth), 0.8f, 0.65f)
                                .withRightX (panicButton.getX() - twelfth / 3));

    unlockLink.linkFont.setHeight (0.7f * (float) getHeight());
    unlockLink.setFont (unlockLink.linkFont, false, juce::Justification::horizontallyCentred);
    // The width is fitted to the text in the font just set, and then read back to centre the link.
    unlockLink.changeWidthToFitText();
    unlockLink.setBounds (bar.withSizeKeepingCentre (unlockLink.getWidth(), getHeight()));
}

void BottomToolBar::showProcessingMode()
{
    // The atomic is read once, so the box and shownMode agree even if the mode changes in between.
    // The selection is silent, or onChange would write back a mode that was only being displayed.
    shownMode = processingMode;
    modeComboBox.setSelectedId (shownMode, juce::dontSendNotification);
}

void BottomToolBar::timerCallback()
{
    // Not compared with the selection: that may be a choice of the user's whose onChange is still to come.
    if (processingMode != shownMode)
        showProcessingMode();
}
