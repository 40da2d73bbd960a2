/*
 * Checks what outsiders can learn from the built files. Two tests load the bundle and read its
 * description and parameters as a host would; the other two run nm and search its text for the
 * symbols of the bundle's library and of the host program.
 */
#include "BundleTestSupport.h"

using testing::ElementsAre;

TEST (Identity, AHostSeesMakerNameVersionAndCategories)
{
    host::HostedPlugin plugin;
    const auto description = plugin.instance().getPluginDescription();

    EXPECT_EQ (description.manufacturerName, "Orvek");
    EXPECT_EQ (description.name, "Tarvo_Zazu");
    EXPECT_EQ (description.version, "1.0.7");
    EXPECT_EQ (description.category, "Fx|Distortion");

    EXPECT_FALSE (plugin.instance().acceptsMidi());
    EXPECT_FALSE (plugin.instance().producesMidi());

    plugin.prepare (2, 48000.0);
    // Asked after preparing, since a plug-in may set its latency at that point.
    EXPECT_EQ (plugin.instance().getLatencySamples(), 0);
    EXPECT_EQ (plugin.instance().getTailLengthSeconds(), 0.0);
}

TEST (Identity, AHostSeesFifteenParametersAndCannotAutomateTheSelectors)
{
    host::HostedPlugin plugin;
    std::vector<std::string> names, notAutomatable;

    for (const auto* parameter : plugin.instance().getParameters())
    {
        names.push_back (parameter->getName (100).toStdString());

        if (! parameter->isAutomatable())
            notAutomatable.push_back (names.back());
    }

    // The order counts as well as the names, because hosts and other tests address parameters by
    // index. Bypass appears twice: the thirteenth is the pedal's own, and the last is the one that
    // the VST3 wrapper reports as its bypass parameter.
    EXPECT_THAT (names, ElementsAre ("Sustain", "Fuzz Selector", "Sustain Mode", "Tone", "Tone Selector", "Tone Mode",
                                     "Volume", "Mod Mode", "Input Level", "Output Level", "Doubling", "Mix", "Bypass",
                                     "On/Off", "Bypass"));
    EXPECT_THAT (notAutomatable,
                 ElementsAre ("Fuzz Selector", "Sustain Mode", "Tone Selector", "Tone Mode", "Mod Mode"));
    EXPECT_EQ (plugin.instance().getBypassParameter(), plugin.instance().getParameters().getLast());
}

TEST (Identity, TheBundleExportsOnlyItsEntryPoints)
{
    const auto libraries = host::HostedPlugin::bundle().findChildFiles (juce::File::findFiles, true, "*.so");
    ASSERT_EQ (libraries.size(), 1);

    // Undefined symbols, which the library merely imports, are left out. Since nm sorts by name,
    // the whole text can be compared at once, and one extra export fails it.
    const auto symbols = test::runProgram (
        { "nm", "--dynamic", "--defined-only", "--format=just-symbols", libraries.getFirst().getFullPathName() });
    EXPECT_EQ (symbols.text, "GetPluginFactory\nModuleEntry\nModuleExit\n");
}

// The host takes JUCE from the plug-in's static library, and must take nothing else from it.
TEST (Identity, TheHostHoldsNoneOfThePluginsCode)
{
    const auto symbols = test::runProgram ({ "nm", "--demangle", TARVO_HOST }).text;
    const auto holds = [&] (const char* name) { return symbols.find (name) != std::string::npos; };

    // Guards the two checks below: a host stripped of its symbols would otherwise pass them
    // without proving anything.
    ASSERT_TRUE (holds ("juce::VST3PluginFormat"));
    EXPECT_FALSE (holds ("Tarvo"));
    EXPECT_FALSE (holds ("Orvek"));
}
