#pragma once

#include <Components.h>
#include <Orvek_GUI.h>
#include <PresetTestSupport.h>

namespace test
{
template <typename Dialog>
Dialog* openDialog()
{
    settle();
    return dynamic_cast<Dialog*> (juce::Component::getCurrentlyModalComponent());
}

/** Presses a button of the open message box. Returns its "Title. Message", or nothing if there is none. */
inline juce::String answer (const juce::String& button)
{
    auto* box = openDialog<juce::AlertWindow>();

    if (box == nullptr)
        return {};

    const auto text = box->getDescription();
    box->triggerButtonClick (button);
    settle();
    return text;
}

/** Picks a file or a folder in the open chooser, or cancels it for File(). Returns its title. */
inline juce::String pick (const juce::File& file)
{
    auto* chooser = openDialog<juce::FileChooserDialogBox>();

    if (chooser == nullptr)
        return {};

    const auto title = chooser->getName();
    find<juce::FileBrowserComponent> (*chooser).setFileName (file.getFullPathName());
    chooser->exitModalState (file != juce::File() ? 1 : 0);
    settle();
    return title;
}

inline const juce::String overwriteQuestion =
    "Overwrtie Warning. There is a same name file. Are you sure you want to overwrite it?";
inline const juce::String saveFailure = "Preset Save Failure. Unable to save preset";

//==============================================================================
/** A preset file written by hand. */
struct PresetOnDisk
{
    juce::String name, vendor = "Ann", category = {}, tone = "0.25", comment = {};
    bool favourite = false;

    juce::File writeTo (const juce::File& file) const
    {
        return writeFile (file, "<Preset name='" + name + "' acceptable_plugins='Tarvo_Zazu' version='1.0.0' vendor='"
                                    + vendor + "' category='" + category + "' favorite='" + (favourite ? "1" : "0")
                                    + "'>" + toneState (tone) + "<extra_info comment='" + comment + "'/></Preset>");
    }

    juce::File write() const { return writeTo (userPresetFile (vendor + "/" + name + ".Tarvo")); }
};

/** What a preset file holds, as "name|vendor|category|favourite|comment|tone". */
inline juce::String describe (const juce::File& file)
{
    const auto xml = juce::parseXML (file);

    if (xml == nullptr)
        return "unreadable";

    juce::StringArray parts;

    for (const auto* attribute : { "name", "vendor", "category", "favorite" })
        parts.add (xml->getStringAttribute (attribute));

    parts.add (xml->getChildByName ("extra_info")->getStringAttribute ("comment"));
    parts.add (xml->getChildByName ("Prams")->getChildByAttribute ("id", "tone")->getStringAttribute ("value"));
    return parts.joinIntoString ("|");
}

inline juce::Array<juce::File> presetFilesInHome()
{
    return home().findChildFiles (juce::File::findFiles, true, "*.Tarvo");
}

/** Makes every write to this path fail, even for root. */
inline void obstruct (const juce::File& file)
{
    file.deleteFile();
    writeFile (file.getChildFile ("in the way"), {});
}

//==============================================================================
/** The least that makes an editor of the toolkit's classes, in a window so that the fades run. */
class TestEditor final : public Orvek_JUCE::AudioProcessorEditor
{
public:
    explicit TestEditor (Tarvo& owner)
        : AudioProcessorEditor (owner, *owner.presetManager, *owner.settingManager),
          presetBox (owner.undoManager, *owner.settingManager, &presetSaveWindow, backgroundColour),
          undoComponent (*owner.presetManager, owner.undoManager)
    {
        // Where JUCE finds no desktop's chooser to start, it uses its own, which a test can reach.
        setenv ("PATH", "/nonexistent", 1);

        for (auto* panel : std::array<juce::Component*, 2> { &presetBox, &undoComponent })
        {
            addAndMakeVisible (panel);
            componentsToDisable.add (panel);
        }

        addChildComponent (dimmer);
        addWindow (presetSaveWindow);
        addWindow (settingWindow);

        for (auto* field :
             { &presetSaveWindow.presetNameField, &presetSaveWindow.categoryField, &presetSaveWindow.authorField })
            presetSaveWindow.addAndMakeVisible (field);

        presetBox.setBounds (121, 20, 562, 30);
        undoComponent.setBounds (155, 20, 57, 30);
        dimmer.setSize (804, 1005);
        setSize (804, 1005);
        setVisible (true);
        addToDesktop (0);
    }

    void paint (juce::Graphics& g) override { g.fillAll (backgroundColour); }

    Orvek_JUCE::PresetBox presetBox;
    Orvek_JUCE::UndoComponent undoComponent;
    Orvek_JUCE::BackGround dimmer;

private:
    void addWindow (Orvek_JUCE::FloatingWindow& window)
    {
        window.dimmer = &dimmer;
        window.backdrop.setColour (Orvek_JUCE::BlurredComponent::overlayColourId, juce::Colours::transparentBlack);

        for (auto* button : { &window.saveButton, &window.cancelButton })
        {
            button->setColours ({}, {}, {}, {});
            button->setColour (Orvek_JUCE::TextButton::outlineColourId, {});
        }

        addChildComponent (window);
    }
};

/** One instance of the plug-in with its editor open, and what a user can do with it. */
struct Instance
{
    juce::Button& button (const juce::String& name) const { return find<juce::Button> (*editor, name); }
    juce::ComboBox& comboBox() const { return find<juce::ComboBox> (editor->presetBox); }

    /** What the preset box shows. */
    juce::String title() const
    {
        settle();
        return comboBox().getText();
    }

    /** A copy of the menu's first item with this text, such as an open menu holds. */
    juce::PopupMenu::Item menuItem (const juce::String& text) const
    {
        for (juce::PopupMenu::MenuItemIterator items (*comboBox().getRootMenu(), true); items.next();)
            if (items.getItem().text == text)
                return items.getItem();

        throw std::runtime_error ("The menu does not offer '" + text.toStdString() + "'");
    }

    /** Does what the combo box and its menu do when an item is chosen. */
    void choose (const juce::String& text) const
    {
        const auto item = menuItem (text);
        comboBox().setSelectedId (item.itemID);
        item.action();
        settle();
    }

    /** Writes a preset file and loads it through the menu. */
    juce::File select (const PresetOnDisk& preset) const
    {
        const auto file = preset.write();
        choose ("Rescan Presets");
        choose (preset.name);
        return file;
    }

    [[nodiscard]] bool hasOpened (const Orvek_JUCE::FloatingWindow& window) const
    {
        return pumpUntil ([&] { return window.isVisible() && editor->dimmer.alpha == 0.5f; });
    }

    [[nodiscard]] bool open (Orvek_JUCE::FloatingWindow& window) const
    {
        window.prepareToShow();
        window.windowOpenOrClose (true);
        return hasOpened (window);
    }

    /** Waits for the end of a closing fade. */
    [[nodiscard]] bool hasClosed (const Orvek_JUCE::FloatingWindow& window) const
    {
        return pumpUntil ([&] { return ! window.isVisible() && panelsAreEnabled(); });
    }

    bool panelsAreEnabled() const { return editor->presetBox.isEnabled() && editor->undoComponent.isEnabled(); }

    Pedal pedal;
    std::unique_ptr<TestEditor> editor = std::make_unique<TestEditor> (*pedal.processor);
};

struct EditorTest : testing::Test, Instance
{
    void TearDown() override
    {
        EXPECT_EQ (openDialog<juce::Component>(), nullptr) << "a dialog came up that the test did not expect";
        editor.reset();
        settle();
    }
};
} // namespace test
