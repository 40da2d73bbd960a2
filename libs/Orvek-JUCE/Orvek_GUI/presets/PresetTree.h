#pragma once

#include <Orvek_AudioPlugin_Utils.h>

namespace Orvek_JUCE
{
/** Sorts the presets' menu items by vendor, by category and as favourites.

    Vendors and categories come in the order of their code points, but the vendor "User" comes last.
    Within one sub-menu the items keep the order in which they were added. */
class PresetTree
{
public:
    void add (const Preset::PresetFile& preset, const juce::PopupMenu::Item& item);

    /** Appends a sub-menu for each vendor, a separator, and the sub-menus "Category" and "Favorite". */
    void appendTo (juce::PopupMenu& menu) const;

private:
    using Items = std::vector<juce::PopupMenu::Item>;
    using SubMenus = std::map<juce::String, juce::PopupMenu>;

    struct VendorPresetCollection
    {
        SubMenus categories;
        Items withoutCategory;
    };

    struct Index
    {
        void add (const Preset::PresetFile&, const juce::PopupMenu::Item&);
        void appendVendorsTo (juce::PopupMenu&, bool separateItems) const;

        std::map<juce::String, VendorPresetCollection> vendors;
        SubMenus categories;
    };

    static juce::PopupMenu createMenu (const SubMenus&);
    juce::PopupMenu createFavouritesMenu() const;

    Index all, favourites;
    Items favouriteItems;
};
} // namespace Orvek_JUCE
