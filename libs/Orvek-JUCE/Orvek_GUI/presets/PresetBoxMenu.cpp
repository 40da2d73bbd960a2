// What the preset box's menu offers, and when.

#include "PresetBox.h"

#include "PresetTree.h"

namespace Orvek_JUCE
{
// The item IDs run on from section to section. The presets go first, since their IDs are fixed by
// their keys, and the commands count on from the highest. With keys 0 to 4 the presets get 1 to 5
// and the first command 6.
void PresetBox::rebuildMenu()
{
    auto* menu = presetComboBox.getRootMenu();
    menu->clear();

    auto lastId = createPresetsMenu (0);
    menu->addSeparator();
    lastId = addBasicPresetOptions (menu, lastId);
    menu->addSeparator();
    lastId = addPresetShareOptions (menu, lastId);
    menu->addSeparator();
    addCustomPresetFolderOptions (menu, lastId);
}

int PresetBox::createPresetsMenu (int lastId)
{
    PresetTree tree;

    for (const auto& [key, stored] : presetManager.getPresets())
    {
        // An open menu outlasts a rescan, which replaces the stored presets.
        const auto load = [preset = std::make_shared<const Preset::PresetFile> (stored)] (PresetBox& box)
        { box.loadPresetSafe (std::make_unique<Preset::PresetFile> (*preset)); };

        // One more than the key, because a combo box takes ID 0 to mean that nothing is selected.
        // The action has to be copyable, so its copies share one preset and make a fresh one for
        // each load.
        tree.add (stored, createMenuItem (key + 1, stored.name, load));
        lastId = std::max (lastId, key + 1);
    }

    // Last, because the tree hands over copies of its sub-menus; later additions would not show.
    tree.appendTo (*presetComboBox.getRootMenu());
    return lastId;
}

int PresetBox::addBasicPresetOptions (juce::PopupMenu* menu, int lastId)
{
    const auto selected = presetManager.getSelectedPreset();

    if (selected == nullptr)
        return lastId;

    // A factory preset is known by its vendor alone, and gets neither OverWrite nor Delete.
    const auto isFactoryPreset = selected->vendor == Product::maker;

    lastId = addPresetMenuItem (menu, lastId, "Save As", &PresetBox::openSaveWindow);
    lastId = addPresetMenuItem (menu, lastId, "Save As Default", &PresetBox::saveAsDefault);

    if (! isFactoryPreset && presetManager.isDirty())
        lastId = addPresetMenuItem (menu, lastId, "OverWrite", &PresetBox::overwritePreset);

    if (! isFactoryPreset && selected->file != juce::File())
        lastId = addPresetMenuItem (menu, lastId, "Delete", &PresetBox::deletePreset);

    return addPresetMenuItem (menu, lastId, "Reset", &PresetBox::resetPreset);
}

int PresetBox::addPresetShareOptions (juce::PopupMenu* menu, int lastId)
{
    if (presetManager.getSelectedPreset() != nullptr)
    {
        lastId = addPresetMenuItem (menu, lastId, "Copy", &PresetBox::copyPreset);
        lastId = addPresetMenuItem (menu, lastId, "Paste", &PresetBox::pastePreset);
    }

    // Loading a file needs no selected preset, unlike the two items above.
    return addPresetMenuItem (menu, lastId, "Load Preset", &PresetBox::choosePresetFile);
}

void PresetBox::addCustomPresetFolderOptions (juce::PopupMenu* menu, int lastId)
{
    lastId = addPresetMenuItem (menu, lastId, "Rescan Presets", &PresetBox::rescanPresets);
    // The last section, so the ID that comes back is not needed.
    addPresetMenuItem (menu, lastId, "Add Preset Folder", &PresetBox::chooseUserPresetFolder);
}

int PresetBox::addPresetMenuItem (juce::PopupMenu* menu, int lastId, const juce::String& text, Action action)
{
    // The member function pointer turns into a function that takes the box and calls the method on
    // it.
    menu->addItem (createMenuItem (lastId + 1, text, action));
    return lastId + 1;
}

juce::PopupMenu::Item PresetBox::createMenuItem (int id, const juce::String& text,
                                                 std::function<void (PresetBox&)> action)
{
    juce::PopupMenu::Item item (text);
    item.itemID = id;

    // JUCE posts the chosen item's action, and the editor may close before it is delivered.
    item.action = [box = SafePointer (this), action]
    {
        if (auto* living = box.getComponent())
        {
            // Before the action, so that the text of a command that changes nothing in the manager
            // still gives way to the preset's name.
            living->updatePresetBoxText();
            action (*living);
        }
    };

    return item;
}
} // namespace Orvek_JUCE
