/*
 * Pins down the parameters as hosts see them: ids, names, ranges, defaults, the texts of choices,
 * and the way from typed text to a value and back. The expected tables are literal, so a change to
 * a parameter has to be repeated here on purpose. The last test joins parameters, value tree and
 * undo history, and checks that undoing an edit leaves a redo behind.
 */
#include <PresetTestSupport.h>

TEST (Parameters, AreListedAsHostsAndStoredProjectsKnowThem)
{
    // Each line reads id, name, range with default, label and automation flag. The vectors are
    // compared in order, so moving a parameter fails the test as a changed range does.
    const std::vector<std::string> expected { "sustain|Sustain|0.07 to 1 from 0.5||automatable",
                                              "fuzz_selector|Fuzz Selector|0 to 4 from 0 in steps||",
                                              "clipping_mode|Sustain Mode|0 to 2 from 1 in steps||",
                                              "tone|Tone|0 to 1 from 0.5||automatable",
                                              "tone_selector|Tone Selector|0 to 5 from 0 in steps||",
                                              "tone_mode|Tone Mode|0 to 2 from 1 in steps||",
                                              "volume|Volume|0 to 1 from 0.5||automatable",
                                              "mod_mode|Mod Mode|0 to 2 from 2 in steps||",
                                              "input_level|Input Level|-80 to 6 from 0| dB|automatable",
                                              "output_level|Output Level|-80 to 6 from 0| dB|automatable",
                                              "doubling|Doubling|-100 to 100 from 0| doubling(ms)|automatable",
                                              "mix|Mix|0 to 100 from 100| %|automatable",
                                              "bypass|Bypass|0 to 1 from 0 in steps||automatable",
                                              "power|On/Off|0 to 1 from 1 in steps||automatable" };
    const Tarvo pedal;
    std::vector<std::string> listed;

    for (const auto* base : pedal.getParameters())
    {
        // The cast to a reference throws if a parameter has no range, which fails the test instead
        // of skipping the parameter.
        const auto& parameter = dynamic_cast<const juce::RangedAudioParameter&> (*base);
        std::ostringstream line;

        // The ends and the default are converted from normalised values, so the line shows plain
        // units: input_level gives -80 at 0 and 6 at 1.
        line << parameter.paramID << '|' << parameter.name << '|' << parameter.convertFrom0to1 (0.0f) << " to "
             << parameter.convertFrom0to1 (1.0f) << " from " << parameter.convertFrom0to1 (parameter.getDefaultValue())
             << (parameter.getNormalisableRange().interval > 0.0f ? " in steps|" : "|") << parameter.label << '|'
             << (parameter.isAutomatable() ? "automatable" : "");
        listed.push_back (line.str());
    }

    EXPECT_EQ (listed, expected);
    // There is a parameter with the id bypass, but the processor does not present it to the host
    // as its bypass control.
    EXPECT_EQ (pedal.getBypassParameter(), nullptr);
}

TEST (Parameters, SelectorsNameTheirChoices)
{
    const test::Pedal pedal;

    for (const auto& [id, choices] :
         { std::pair { "fuzz_selector", "Copper Gate,Iron Comet,Lattice,Dust Signal,Quiet Ember" },
           { "tone_selector", "SYNC,Copper Gate,Iron Comet,Lattice,Dust Signal,Quiet Ember" },
           { "clipping_mode", "Bypass,Vintage,Modern" },
           { "tone_mode", "Bypass,Vintage,Modern" },
           { "mod_mode", "Mod II,Mod I,Default" } })
    {
        const auto& parameter = pedal.parameter (id);
        juce::StringArray texts;

        // The index serves as the plain value because these ranges start at 0 and go up in ones:
        // fuzz_selector runs from 0 to 4 and has 5 steps. The maximum length of 3 is shorter than
        // most names, which must still come out whole.
        for (int i = 0; i < parameter.getNumSteps(); ++i)
            texts.add (parameter.getText (parameter.convertTo0to1 ((float) i), 3));

        EXPECT_EQ (texts.joinIntoString (","), choices);
    }
}

TEST (Parameters, ReadAnyTextAndShowWhatTheyMadeOfIt)
{
    const test::Pedal pedal;

    // A selector takes a name only if it matches entirely, case included. Anything else selects
    // the last choice, not the default: an empty tone_mode gives Modern although Vintage is the
    // default. Numbers are clamped to the range, as 12 dB becomes 6, and text without a usable
    // number reads as 0.
    for (const auto& [id, typed, shown] : { std::tuple { "fuzz_selector", "Lattice", "Lattice" },
                                            { "fuzz_selector", "lattice", "Quiet Ember" },
                                            { "tone_selector", "SYNC", "SYNC" },
                                            { "mod_mode", "Mod I", "Mod I" },
                                            { "mod_mode", "Mod", "Default" },
                                            { "tone_mode", "", "Modern" },
                                            { "input_level", "-3.456 dB", "-3.46 dB" },
                                            { "input_level", "loud", "0.00 dB" },
                                            { "output_level", "12dB", "6.00 dB" },
                                            { "doubling", "-37.5 ms", "-37.50 ms" },
                                            { "mix", "50%", "50.00 %" },
                                            { "mix", "nan", "0.00 %" },
                                            { "volume", "NaN", "0.0000000" } })
    {
        const auto& parameter = pedal.parameter (id);
        // The typed text becomes a normalised value and then text again, so both conversions are
        // checked together.
        EXPECT_EQ (parameter.getText (parameter.getValueForText (typed), 100), shown) << id << ": " << typed;
    }
}

TEST (Parameters, UndoingAMoveAlwaysLeavesItToBeRedone)
{
    // A value that drifts on its way back from the tree would be recorded as a new change.
    test::Pedal pedal;
    juce::Random random (1);

    // These ranges are not plain 0 to 1, so their values can be rounded when they are converted
    // between normalised and plain form.
    for (const auto* id : { "sustain", "input_level", "doubling", "mix" })
    {
        for (int i = 0; i < 1000; ++i)
        {
            // The factor keeps the value below the top of its range. The edit to 100 below reaches
            // or passes the top of all four ranges, so it is a real change each time and there is
            // something to undo.
            pedal.parameter (id).setValueNotifyingHost (0.99f * random.nextFloat());
            // Brings the random value into the tree before the edit, so that it is the value to
            // which the undo returns.
            pedal.flushTree();
            pedal.edit ({ { id, 100.0f } });
            pedal.undo();
            ASSERT_TRUE (pedal->undoManager.canRedo()) << id << " at " << pedal.get (id);
        }
    }
}
