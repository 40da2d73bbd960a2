#pragma once

#include <juce_core/juce_core.h>

namespace Orvek_JUCE::Preset
{
/** One preset, and the XML form that it has in a file, in the host's state and on the clipboard.

    Reading never fails aloud: what is unreadable or meant for another edition gives a preset
    without state, which every loader ignores. */
class PresetFile
{
public:
    static inline const juce::Identifier presetTag { "Preset" };
    static inline const juce::Identifier nameTag { "name" };
    static inline const juce::Identifier pluginTag { "plugin" };
    static inline const juce::Identifier acceptablePluginsTag { "acceptable_plugins" };
    static inline const juce::Identifier versionTag { "version" };
    static inline const juce::Identifier vendorTag { "vendor" };
    static inline const juce::Identifier categoryTag { "category" };
    static inline const juce::Identifier favoriteTag { "favorite" };
    static inline const juce::Identifier fileTag { "preset_file" };
    static inline const juce::Identifier extraInfoTag { "extra_info" };
    static inline const juce::Identifier commentTag { "comment" };

    PresetFile (const juce::String& name, const juce::String& vendor, const juce::XmlElement& state,
                const juce::String& category, bool favourite, juce::File file,
                const juce::StringArray& acceptablePlugins);

    /** Reads a file, which stays the preset's file whatever path is stored inside. */
    explicit PresetFile (const juce::File& source);

    /** Reads an element of the host's state or the clipboard; not null.

        The stored path is taken only if it names a preset file of the same name and vendor, since
        the user may go on to overwrite or delete it. Even a rejected element gives a state, so
        that its name can be shown beside the sound that came with it. */
    explicit PresetFile (const juce::XmlElement* element);

    /** Reads an embedded preset, which has no file. */
    PresetFile (const void* data, int sizeInBytes);

    /** Copies everything but the version. */
    PresetFile (const PresetFile&);
    PresetFile (PresetFile&&) noexcept = default;
    PresetFile& operator= (PresetFile&&) noexcept = default;

    /** Null without a state. */
    std::unique_ptr<juce::XmlElement> toXML() const;

    /** Makes this the preset's file and writes it. After a failure the old file is still whole. */
    [[nodiscard]] bool saveFile (const juce::File& destination);

    /** Whether both have a state and agree in it, in name, vendor, category and extra information. */
    bool isEquivalentTo (const PresetFile& other) const;

    juce::String getComment() const { return extraInfo.getStringAttribute (commentTag); }

    juce::String version; ///< As read; writing always puts our own.
    juce::String name;
    juce::String vendor;
    juce::String category;
    bool favourite = false;
    std::unique_ptr<juce::XmlElement> state;
    juce::File file;
    juce::StringArray acceptablePlugins;
    juce::XmlElement extraInfo { extraInfoTag };

private:
    void initXML (const juce::XmlElement* element);
    bool isStoredIn (const juce::File& candidate) const;

    JUCE_LEAK_DETECTOR (PresetFile)
};
} // namespace Orvek_JUCE::Preset
