#include <JuceTestSupport.h>
#include <Tarvo.h>

TEST (Processor, IntroducesItselfAsAStereoEffect)
{
    const Tarvo pedal;
    EXPECT_EQ (pedal.getName(), "Tarvo_Zazu");
    EXPECT_EQ (pedal.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (pedal.getMainBusNumOutputChannels(), 2);
}
