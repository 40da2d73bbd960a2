/*
 * Checks what a host can ask of a newly made processor: its name, its channels, the bus layouts it
 * accepts and the preset it starts on. Most checks only query it; the last test also writes the
 * default values back and expects the preset to stay clean.
 */
#include <PresetTestSupport.h>

TEST (Processor, IntroducesItselfAsAStereoEffect)
{
    const Tarvo pedal;
    EXPECT_EQ (pedal.getName(), "Tarvo_Zazu");
    EXPECT_EQ (pedal.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (pedal.getMainBusNumOutputChannels(), 2);
}

TEST (Processor, RunsOnlyMonoToMonoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;
    const Tarvo pedal;

    // Wraps the two sets into a layout with one input and one output bus. Matching channel counts
    // alone are not enough, as the quadraphonic pair shows.
    const auto accepts = [&] (const Set& input, const Set& output) {
        return pedal.checkBusesLayoutSupported ({ { input }, { output } });
    };

    EXPECT_TRUE (accepts (Set::mono(), Set::mono()));
    EXPECT_TRUE (accepts (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::mono(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::stereo(), Set::mono()));
    EXPECT_FALSE (accepts (Set::quadraphonic(), Set::quadraphonic()));
    EXPECT_FALSE (accepts (Set::disabled(), Set::disabled()));
}

TEST (Processor, StartsOnTheFactoryPresetWithNothingToUndo)
{
    test::Pedal pedal;
    pedal.flushTree();

    EXPECT_EQ (pedal.title(), "INIT");
    // Compares addresses: the default must be the first entry of the preset list itself, not an
    // equal copy.
    EXPECT_EQ (pedal.presets().getDefaultPreset(), &pedal.presets().getPresets().at (0));
    EXPECT_EQ (pedal->processorInfo->mode->load(), 1);
    EXPECT_FALSE (pedal->undoManager.canUndo());
    EXPECT_TRUE (test::userPresetFile ("").isDirectory());

    // Hosts like to set every parameter to the value that it already has.
    for (auto* parameter : pedal->getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());

    EXPECT_EQ (pedal.title(), "INIT");
}
