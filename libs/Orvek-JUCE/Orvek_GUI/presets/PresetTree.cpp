/*
 * Collects copies of menu items in two indexes of the same shape, one for all presets and one for
 * the favourites, and builds nested menus from them. An index files an item under its vendor and,
 * if it has a category, also under that category across vendors. Items must be added before
 * appendTo(), which copies what is there at that moment.
 */
#include "PresetTree.h"

namespace Orvek_JUCE
{
void PresetTree::add (const Preset::PresetFile& preset, const juce::PopupMenu::Item& item)
{
    all.add (preset, item);

    if (preset.favourite)
    {
        favourites.add (preset, item);
        // A flat list too, shown below the favourites' vendors and categories.
        favouriteItems.push_back (item);
    }
}

void PresetTree::appendTo (juce::PopupMenu& menu) const
{
    all.appendVendorsTo (menu, true);
    menu.addSeparator();
    menu.addSubMenu ("Category", createMenu (all.categories));
    menu.addSubMenu ("Favorite", createFavouritesMenu());
}

juce::PopupMenu PresetTree::createFavouritesMenu() const
{
    juce::PopupMenu menu;
    favourites.appendVendorsTo (menu, false);

    if (! favourites.categories.empty())
    {
        menu.addSeparator();
        menu.addSubMenu ("Category", createMenu (favourites.categories));
    }

    menu.addSeparator();

    for (const auto& item : favouriteItems)
        menu.addItem (item);

    return menu;
}

juce::PopupMenu PresetTree::createMenu (const SubMenus& subMenus)
{
    juce::PopupMenu menu;

    for (const auto& [name, subMenu] : subMenus)
        menu.addSubMenu (name, subMenu);

    return menu;
}

void PresetTree::Index::add (const Preset::PresetFile& preset, const juce::PopupMenu::Item& item)
{
    auto& vendor = vendors[preset.vendor];

    // Without a category an item goes directly into its vendor's menu and does not appear under
    // "Category".
    if (preset.category.isEmpty())
    {
        vendor.withoutCategory.push_back (item);
        return;
    }

    vendor.categories[preset.category].addItem (item);
    categories[preset.category].addItem (item);
}

void PresetTree::Index::appendVendorsTo (juce::PopupMenu& menu, bool separateItems) const
{
    const auto append = [&] (const juce::String& name, const VendorPresetCollection& vendor)
    {
        auto vendorMenu = createMenu (vendor.categories);

        if (separateItems && ! vendor.withoutCategory.empty())
            vendorMenu.addSeparator();

        for (const auto& item : vendor.withoutCategory)
            vendorMenu.addItem (item);

        menu.addSubMenu (name, std::move (vendorMenu));
    };

    // Left out of the loop and added afterwards: "Acme", "User" and "Zeta" come out as Acme, Zeta,
    // User.
    const juce::String user ("User");

    for (const auto& [name, vendor] : vendors)
        if (name != user)
            append (name, vendor);

    if (vendors.contains (user))
        append (user, vendors.at (user));
}
} // namespace Orvek_JUCE
