#pragma once

#include "JuceTestSupport.h"

#include <Tarvo.h>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace test
{
inline juce::File makersFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvek");
}

inline juce::File userPresetFile (const juce::String& relativePath)
{
    return makersFolder().getChildFile ("Tarvo").getChildFile (relativePath);
}

inline juce::File settingsFile()
{
    return makersFolder().getChildFile ("Tarvo_Zazu/Tarvo_Zazu.cfg");
}

inline juce::File writeFile (const juce::File& file, const juce::String& text)
{
    EXPECT_TRUE (file.create() && file.replaceWithData (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    return file;
}

/** A state element, written by hand, that sets only the tone. */
inline juce::String toneState (const juce::String& tone)
{
    return "<Prams><PARAM id='tone' value='" + tone + "'/></Prams>";
}

/** A preset by "Ann", written by hand. */
inline juce::String presetText (const juce::String& name, const juce::String& children = toneState ("0.25"),
                                const juce::String& storedPath = {})
{
    return "<Preset name='" + name + "' acceptable_plugins='Tarvo_Zazu' version='1.0.0' vendor='Ann' preset_file='"
           + storedPath + "'>" + children + "</Preset>";
}

/** Puts such a preset into the user's preset folder. */
inline juce::File writePreset (const juce::String& name, const juce::String& children = toneState ("0.25"))
{
    return writeFile (userPresetFile ("Ann/" + name + ".Tarvo"), presetText (name, children));
}

/** A document as the host would hand it back. */
inline juce::MemoryBlock hostState (const std::string& xml)
{
    juce::MemoryOutputStream stream;
    stream.write ("VC2!", 4);
    stream.writeInt ((int) xml.size());
    stream.write (xml.c_str(), xml.size() + 1);
    return stream.getMemoryBlock();
}

/** The processor, with shorthands for what a host or a user does to it. */
struct Pedal
{
    explicit Pedal (juce::AudioProcessor::WrapperType wrapper = juce::AudioProcessor::wrapperType_Undefined)
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
        processor = std::make_unique<Tarvo>();
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    }

    Tarvo* operator->() const { return processor.get(); }
    Orvek_JUCE::Preset::PresetManager& presets() const { return *processor->presetManager; }
    juce::RangedAudioParameter& parameter (const char* id) const
    {
        return *processor->valueTreeState.getParameter (id);
    }

    float get (const char* id) const { return *processor->valueTreeState.getRawParameterValue (id); }
    void set (const char* id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    /** One undoable gesture. */
    void edit (std::initializer_list<std::pair<const char*, float>> changes)
    {
        processor->undoManager.beginNewTransaction();

        for (const auto& [id, value] : changes)
            set (id, value);

        flushTree();
    }

    /** Does now what the tree's timer would do in a moment. */
    void flushTree() { processor->valueTreeState.copyState(); }

    /** As the undo button does it. */
    void undo()
    {
        presets().bringHistoryUpToDate();
        presets().checkingEquivalence = true;
        processor->undoManager.undo();
        flushTree();
    }

    void redo()
    {
        presets().bringHistoryUpToDate();
        presets().checkingEquivalence = true;
        processor->undoManager.redo();
        flushTree();
    }

    void load (const juce::File& file)
    {
        presets().loadPresetSafe (std::make_unique<Orvek_JUCE::Preset::PresetFile> (file));
    }

    /** The selected preset's name, with a star while it is dirty. */
    std::string title() const
    {
        const auto selected = presets().getSelectedPreset();
        return (selected != nullptr ? selected->name.toStdString() : "") + (presets().isDirty() ? "*" : "");
    }

    std::vector<std::string> storedNames() const
    {
        std::vector<std::string> names;

        for (const auto& [key, preset] : presets().getPresets())
            names.push_back (preset.name.toStdString());

        return names;
    }

    juce::MemoryBlock save() const
    {
        juce::MemoryBlock state;
        processor->getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        processor->setStateInformation (state.getData(), (int) state.getSize());
    }

    /** Whether the tree has its type and the 14 parameters, each with its value, in range. */
    testing::AssertionResult hasSoundParameters()
    {
        auto& tree = processor->valueTreeState;
        const auto state = tree.copyState();
        std::set<juce::String> soundIds;

        for (const auto child : state)
        {
            const auto id = child["id"].toString();
            const auto range = tree.getParameterRange (id);
            const auto* value = tree.getRawParameterValue (id);

            if (value != nullptr && *value >= range.start && *value <= range.end
                && std::abs ((float) child["value"] - *value) < 1.0e-4f)
                soundIds.insert (id);
        }

        if (state.hasType ("Prams") && state.getNumChildren() == 14 && soundIds.size() == 14)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << state.toXmlString();
    }

    std::unique_ptr<Tarvo> processor;
};

/** Writes down what a preset manager's listeners hear. */
class NewsLog final : private Orvek_JUCE::Preset::PresetManager::Listener
{
public:
    explicit NewsLog (const Pedal& pedal) : manager (pedal.presets()) { manager.listeners.add (this); }
    ~NewsLog() override { manager.listeners.remove (this); }

    /** What was heard since the last call, such as "dirty selected". */
    std::string take() { return std::exchange (news, {}).joinIntoString (" ").toStdString(); }
    bool isEmpty() const { return news.isEmpty(); }

private:
    void presetListUpdated() override { hear ("list"); }
    void presetDirtyStatusChanged() override { hear ("dirty"); }
    void selectedPresetChanged() override { hear ("selected"); }

    void hear (const char* what)
    {
        EXPECT_TRUE (juce::MessageManager::existsAndIsLockedByCurrentThread());
        news.add (what);
    }

    Orvek_JUCE::Preset::PresetManager& manager;
    juce::StringArray news;
};

/** Runs a function during which every write stops after a few bytes, even for root. */
template <typename Function>
auto withFullDisk (Function&& function)
{
    rlimit before {};
    getrlimit (RLIMIT_FSIZE, &before);

    const rlimit full { 40, before.rlim_max };
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &full);

    const juce::ScopeGuard makeRoom { [&] { setrlimit (RLIMIT_FSIZE, &before); } };
    return function();
}
} // namespace test
