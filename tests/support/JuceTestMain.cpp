/*
 * Runs the GoogleTest tests inside an initialised JUCE, with a listener that gives each test a new
 * HOME folder and deletes it afterwards.
 */
#include "JuceTestSupport.h"

#include <cstdlib>

namespace
{
/** Keeps every test away from the user's own presets and settings. */
class TemporaryHome final : public testing::EmptyTestEventListener
{
    // GoogleTest sends this before it constructs the fixture, so the fixture's members already see
    // the new folder.
    void OnTestStart (const testing::TestInfo&) override
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("tarvo-test-" + juce::Uuid().toString());
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    void OnTestEnd (const testing::TestInfo&) override { folder.deleteRecursively(); }

    juce::File folder;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    // GoogleTest owns the listener from here on and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append (new TemporaryHome);

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return RUN_ALL_TESTS();
}
