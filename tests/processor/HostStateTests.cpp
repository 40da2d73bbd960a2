/*
 * Checks the state a host stores for a pedal: its exact bytes, how it is restored, and what
 * partial, damaged or foreign data does. The XML pieces come from stateWith() and presetState(),
 * and hostState() turns the text into the binary form that restore() takes. The tests bring a
 * pedal into a known condition, restore a state and then compare single values, the title or a
 * whole new save. Conditions are chosen to differ from the defaults, so that a restore that did
 * nothing, or too much, would show.
 */
#include <PresetTestSupport.h>

using namespace test;

namespace
{
juce::MemoryBlock stateWith (const juce::String& children, const juce::String& attributes = {})
{
    // Both arguments go into the text unescaped, so callers must pass well-formed XML.
    return hostState (("<PluginState " + attributes + ">" + children + "</PluginState>").toStdString());
}

juce::String presetState (const juce::String& preset)
{
    // The flag is fixed at 1, which is why titles restored through this helper end in a star.
    return "<Preset_State preset_dirty='1'>" + preset + "</Preset_State>";
}
} // namespace

TEST (HostState, IsWrittenInTheStoredFormat)
{
    Pedal pedal;
    pedal.load (writePreset ("Lead"));
    // Changed after the load, so the preset counts as dirty, while its own element in the state
    // still lists nothing but tone 0.25.
    pedal.set ("doubling", -50.0f);
    *pedal->processorInfo->mode = 2;

    // Parameters stand in alphabetical order of their ids, not in the order in which the processor
    // lists them, and all are written, even those at their defaults.
    const auto expected = hostState (
        R"(<?xml version="1.0" encoding="UTF-8"?> <PluginState audio_quality="2"><Prams>)"
        R"(<PARAM id="bypass" value="0.0"/><PARAM id="clipping_mode" value="1.0"/>)"
        R"(<PARAM id="doubling" value="-50.0"/><PARAM id="fuzz_selector" value="0.0"/>)"
        R"(<PARAM id="input_level" value="0.0"/><PARAM id="mix" value="100.0"/><PARAM id="mod_mode" value="2.0"/>)"
        R"(<PARAM id="output_level" value="0.0"/><PARAM id="power" value="1.0"/><PARAM id="sustain" value="0.5"/>)"
        R"(<PARAM id="tone" value="0.25"/><PARAM id="tone_mode" value="1.0"/><PARAM id="tone_selector" value="0.0"/>)"
        R"(<PARAM id="volume" value="0.5"/></Prams><Preset_State preset_dirty="1">)"
        R"(<Preset name="Lead" plugin="Tarvo_Zazu" acceptable_plugins="Tarvo_Zazu" version="1.0.7" vendor="Ann" )"
        R"(category="" favorite="0" preset_file=")"
        + userPresetFile ("Ann/Lead.Tarvo").getFullPathName().toStdString()
        + R"("><Prams><PARAM id="tone" value="0.25"/></Prams><extra_info/></Preset></Preset_State></PluginState>)");

    const auto saved = pedal.save();
    // Compared as strings built from the full byte ranges, so that zero bytes count too and a
    // mismatch prints as readable text.
    EXPECT_EQ (std::string (saved.begin(), saved.end()), std::string (expected.begin(), expected.end()));
}

TEST (HostState, WrittenByHandRestoresSoundPresetDirtyFlagAndQuality)
{
    Pedal pedal;
    // Gives volume a value other than its default of 0.5 and puts an entry in the undo history;
    // the restore has to replace the one and drop the other.
    pedal.edit ({ { "volume", 1.0f } });
    NewsLog news (pedal);

    auto state = stateWith (toneState ("0.75") + presetState (presetText ("Lead")), "audio_quality='2'");
    // Hosts may hand back more bytes than the state itself. The header holds the length of the
    // XML, so what follows must be ignored; 22 is the length of this text without its terminating
    // zero.
    state.append ("the wrapper's own data", 22);
    pedal.restore (state);
    pedal.flushTree();

    EXPECT_EQ (pedal.get ("tone"), 0.75f);
    EXPECT_EQ (pedal.get ("volume"), 0.5f) << "what a state leaves out takes its default";
    EXPECT_EQ (pedal.title(), "Lead*");
    EXPECT_EQ (pedal->processorInfo->mode->load(), 2);
    EXPECT_EQ (news.take(), "dirty selected");
    EXPECT_FALSE (pedal->undoManager.canUndo());
}

TEST (HostState, ComesBackByteForByteAfterParameterFuzzing)
{
    Pedal source, target;
    // A fixed seed repeats the same values on each run, so a failing round can be reproduced.
    juce::Random random (7);

    const auto fuzz = [&] (Pedal& pedal)
    {
        for (auto* parameter : pedal->getParameters())
            parameter->setValueNotifyingHost (random.nextFloat());
    };

    // The name and the text hold what XML must escape or could alter: a non-ASCII letter, an
    // ampersand, quotes, angle brackets and a CR LF pair. They travel inside the state with the
    // preset.
    ASSERT_TRUE (source.presets().savePreset (juce::CharPointer_UTF8 ("F\xc3\xbczz & <\"more\">"), "Ann", "", true,
                                              userPresetFile ("Fuzz.Tarvo"), "two\r\nlines"));

    for (int round = 0; round < 500; ++round)
    {
        // Round 0 leaves the source as the save of the preset left it, so a state without random
        // changes is covered as well.
        if (round > 0)
            fuzz (source);

        fuzz (target);
        *source->processorInfo->mode = 1 + round % 2;

        const auto state = source.save();
        target.restore (state);

        ASSERT_EQ (target.save(), state) << "round " << round;
        ASSERT_EQ (target.title(), source.title());
        ASSERT_NEAR (target.get ("sustain"), source.get ("sustain"), 1.0e-6f);
        // bypass runs from 0 to 1, so its normalised value and the plain one from get() can be
        // compared directly, without a tolerance.
        ASSERT_EQ (target.parameter ("bypass").getValue(), source.get ("bypass")) << "a switch is on or off again";
    }
}

TEST (HostState, ThatIsDamagedOrForeignChangesNothing)
{
    Pedal pedal;
    const auto good = pedal.save();

    // From here the pedal differs from the good state in preset and mode, so applying even part of
    // a damaged copy would change the next save.
    pedal.load (writePreset ("Lead"));
    *pedal->processorInfo->mode = 2;
    const auto before = pedal.save();

    auto wrongMagic = good, zeroLength = good;
    wrongMagic[0] = 'X';
    // Bytes 4 to 7 hold the length of the XML, lowest byte first. Clearing two of them makes it
    // zero as long as the text is shorter than 65536 bytes.
    zeroLength[4] = zeroLength[5] = 0;

    // The last two have a valid header, so they get past the binary check and must be refused for
    // their text: one does not parse, the other has a foreign root element.
    std::vector states { wrongMagic, zeroLength, hostState ("not XML"),
                         hostState ("<Other audio_quality='1'><Params><PARAM id='tone' value='1'/></Params></Other>") };

    // Every cut that takes more than the final zero.
    for (size_t size = 0; size < good.getSize() - 1; ++size)
        states.emplace_back (good.getData(), size);

    for (const auto& state : states)
    {
        pedal.restore (state);
        ASSERT_EQ (pedal.save(), before) << state.getSize() << " bytes";
    }

    // A restore that takes effect empties the undo history, so the entry of the load must have
    // outlived all the refused states.
    EXPECT_TRUE (pedal->undoManager.canUndo());

    // Without the final zero the XML is still complete, so this state must be accepted.
    pedal.restore ({ good.getData(), good.getSize() - 1 });
    EXPECT_EQ (pedal.save(), good);
}

TEST (HostState, FallsBackOnTheDefaultPresetOnlyWithoutAPresetState)
{
    const auto lead = writePreset ("Lead");

    // The element name is case-sensitive, so the capitals in the second row count as no preset
    // state and lead to INIT. An empty Preset_State keeps the loaded preset and takes just the
    // flag from the state: 7 counts as dirty, a missing attribute as clean.
    for (const auto& [presetPart, title] : { std::pair { "", "INIT" },
                                             { "<PRESET_STATE preset_dirty='1'/>", "INIT" },
                                             { "<Preset_State preset_dirty='7'/>", "Lead*" },
                                             { "<Preset_State/>", "Lead" } })
    {
        Pedal pedal;
        pedal.load (lead);
        // The parameters' element is found in capitals too. Tone 1 differs from both Lead's 0.25
        // and the default 0.5, so neither preset may overwrite it.
        pedal.restore (stateWith (juce::String ("<PRAMS><PARAM id='tone' value='1'/></PRAMS>") + presetPart));

        EXPECT_EQ (pedal.title(), title) << presetPart;
        EXPECT_EQ (pedal.get ("tone"), 1.0f) << presetPart;
    }
}

TEST (HostState, KeepsTheQualityModeUnlessGivenAValidOne)
{
    Pedal pedal;
    *pedal->processorInfo->mode = 2;

    // The mode starts at 2, not at the default 1, so falling back on the default would fail as
    // well. 4294967297 is 2^32 + 1, which would pass for a valid 1 if it were cut to 32 bits.
    for (const auto* attribute :
         { "", "audio_quality='0'", "audio_quality='3'", "audio_quality='high'", "audio_quality='4294967297'" })
    {
        pedal.restore (stateWith ("<Prams/>", attribute));
        EXPECT_EQ (pedal->processorInfo->mode->load(), 2) << attribute;
    }
}

TEST (HostState, WithAnotherEditionsPresetKeepsItsSoundAndStaysTheSameOverSaves)
{
    Pedal pedal;
    // The preset names a different plug-in, yet its title and the sound stored beside it must
    // survive.
    pedal.restore (stateWith (toneState ("0.75") + presetState (presetText ("Big").replace ("Tarvo_Zazu", "Tarvo"))));

    EXPECT_TRUE (pedal.hasSoundParameters());
    EXPECT_EQ (pedal.get ("tone"), 0.75f);
    EXPECT_EQ (pedal.title(), "Big*");

    const auto state = pedal.save();
    pedal.restore (state);
    EXPECT_EQ (pedal.save(), state);
}

TEST (HostState, OnlyAVst3HostIsNotAskedToRefreshItsProgramDisplay)
{
    struct Host final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            // Other kinds of change, such as latency, arrive through the same callback and are not
            // counted.
            refreshes += details.programChanged ? 1 : 0;
        }

        int refreshes = 0;
    };

    // The load and the restore should each cause one refresh, hence 2 for AAX.
    for (const auto& [wrapper, refreshes] : { std::pair { Tarvo::wrapperType_VST3, 0 }, { Tarvo::wrapperType_AAX, 2 } })
    {
        Host host;
        Pedal pedal (wrapper);
        // The host is declared before the pedal and so outlives it; the pedal never holds a
        // dangling listener.
        pedal->addListener (&host);

        pedal.load (writePreset ("Lead"));
        pedal.restore (pedal.save());
        EXPECT_EQ (host.refreshes, refreshes);
    }
}
