// The host's thread and the message thread race here for a few seconds, and the tests count the
// moments at which the plug-in contradicts itself. CI also runs them under ThreadSanitizer.

#include <Components.h>
#include <PresetTestSupport.h>

#include <Orvek_GUI.h>

#include <future>

using namespace test;
using Orvek_JUCE::Preset::PresetFile;

namespace
{
/** Two presets that differ in several parameters. */
std::array<PresetFile, 2> darkAndBright()
{
    // The two presets differ in all three values, so a mixture of them cannot pass for either one.
    const auto values = [] (const char* tone, const char* input, const char* mix)
    {
        return juce::String ("<Prams><PARAM id='tone' value='") + tone + "'/><PARAM id='input_level' value='" + input
               + "'/><PARAM id='mix' value='" + mix + "'/></Prams>";
    };

    return { PresetFile (writePreset ("Dark", values ("0", "-6", "50"))),
             PresetFile (writePreset ("Bright", values ("1", "3", "100"))) };
}

void load (Pedal& pedal, const PresetFile& preset)
{
    // The pedal takes ownership of what it loads, so each load gets a copy and the caller's preset
    // can be used again.
    pedal.presets().loadPresetSafe (std::make_unique<PresetFile> (preset));
}

bool differs (double value, const juce::XmlElement& own)
{
    // The tolerance absorbs rounding between float and text. It is far below the gaps between the
    // two presets, which are 1 for tone, 9 for input_level and 50 for mix.
    return std::abs (value - own.getDoubleAttribute ("value")) > 1.0e-4;
}

/** Whether a saved state names a clean preset beside values that are not its own. */
bool contradictsItself (const juce::MemoryBlock& state)
{
    // Expects a complete state from save(): the root and, for a clean preset, its Prams element
    // are used without a check.
    const auto root = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    const auto* parameters = root->getChildByName ("Prams");
    const auto* presetState = root->getChildByName ("Preset_State");

    // A dirty preset may stand beside any values, so there is nothing to contradict.
    if (presetState == nullptr || presetState->getIntAttribute ("preset_dirty") != 0)
        return false;

    // Only values that the preset lists are compared; a parameter it leaves out may have any
    // value.
    for (const auto* own : presetState->getChildByName ("Preset")->getChildByName ("Prams")->getChildIterator())
    {
        const auto* saved = parameters->getChildByAttribute ("id", own->getStringAttribute ("id"));

        if (saved == nullptr || differs (saved->getDoubleAttribute ("value"), *own))
            return true;
    }

    return false;
}

/** The same for what the user sees and hears. */
bool contradictsItself (const Pedal& pedal)
{
    const auto selected = pedal.presets().getSelectedPreset();

    if (selected == nullptr || pedal.presets().isDirty())
        return false;

    // Takes the values from the live parameters, where the other overload reads those written into
    // the state.
    for (const auto* own : selected->state->getChildIterator())
        if (differs (pedal.get (own->getStringAttribute ("id").toRawUTF8()), *own))
            return true;

    return false;
}

/** Keeps a loop going for a few seconds, and for at least some rounds. */
struct Race
{
    // Ends when both limits are passed: a fast machine runs for the full 3 seconds, a slow one
    // still completes 200 rounds.
    bool goesOn (int round) const { return round < 200 || juce::Time::getCurrentTime() < end; }

    // The clock starts when the object is made, so it belongs right before the loop it times.
    const juce::Time end = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (3);
};
} // namespace

TEST (HostStateRace, ASaveDuringLoadsHoldsValuesOfThePresetItCallsClean)
{
    const auto presets = darkAndBright();
    Pedal pedal (Tarvo::wrapperType_VST3);
    std::atomic<bool> stop { false };
    std::atomic<int> saves { 0 }, contradictions { 0 };
    const Race race;

    auto host = std::async (std::launch::async,
                            [&]
                            {
                                for (; ! stop; ++saves)
                                    if (contradictsItself (pedal.save()))
                                        ++contradictions;
                            });

    // Also waits for 200 saves, since a host thread that hardly ran would prove nothing.
    for (int round = 0; race.goesOn (round) || saves < 200; ++round)
    {
        // Alternates between the presets, so each load moves all three values. A save that falls
        // in the middle may hold a mixture, but then it has to call the preset dirty.
        load (pedal, presets[(size_t) round % 2]);

        // Lets deferred work run now and then, while most rounds follow each other without it.
        if (round % 16 == 0)
            pumpMessages (1);
    }

    stop = true;
    host.get();
    EXPECT_EQ (contradictions, 0) << "of " << saves << " saves";
}

TEST (HostStateRace, ARestoreDuringALoadLeavesOneOfThemWholeOrTheStar)
{
    const auto presets = darkAndBright();
    std::array<juce::MemoryBlock, 2> states;

    for (size_t i = 0; i < 2; ++i)
    {
        // Each state comes from its own pedal, so nothing of the first preset can remain in the
        // second state.
        Pedal source;
        load (source, presets[i]);
        states[i] = source.save();
    }

    Pedal pedal (Tarvo::wrapperType_VST3);
    // The two counters keep the threads in step: started lets the host begin a round, restored
    // reports that it is done. Both begin at -1 because the first round is 0.
    std::atomic<int> started { -1 }, restored { -1 };
    std::atomic<bool> stop { false };

    auto host = std::async (std::launch::async,
                            [&]
                            {
                                for (int round = 0; ! stop; ++round)
                                {
                                    // Watching stop as well keeps the thread from waiting for a
                                    // round that never starts. One more restore may then follow,
                                    // and host.get() waits for it.
                                    while (started < round && ! stop)
                                        std::this_thread::yield();

                                    pedal.restore (states[(size_t) round % 2]);
                                    restored = round;
                                }
                            });

    int rounds = 0, contradictions = 0;

    for (const Race race; race.goesOn (rounds); ++rounds)
    {
        // Each thread brings in the other preset.
        started = rounds;
        // In round 0 the host restores state 0, Dark, while this loads preset 1, Bright; in round
        // 1 it is the other way round.
        load (pedal, presets[(size_t) (rounds + 1) % 2]);

        // The pedal may be judged only after both the load and the restore have returned; in
        // between, a mixture is normal.
        while (restored < rounds)
            std::this_thread::yield();

        contradictions += contradictsItself (pedal) ? 1 : 0;

        if (rounds % 16 == 0)
            pumpMessages (1);
    }

    stop = true;
    host.get();
    EXPECT_EQ (contradictions, 0) << "of " << rounds << " rounds";
}

TEST (HostStateRace, UndoAndRedoNeverReachBackPastARestoreThatHasReturned)
{
    const auto presets = darkAndBright();
    juce::MemoryBlock state;
    {
        Pedal source;
        load (source, presets[0]);
        // Adds a value that neither preset lists, so the restored state is dirty and differs from
        // anything that undo or redo could bring back.
        source.set ("sustain", 0.9f);
        state = source.save();
    }

    Pedal pedal (Tarvo::wrapperType_VST3);
    Orvek_JUCE::UndoComponent buttons (pedal.presets(), pedal->undoManager);
    auto& undo = find<juce::Button> (buttons, "undoButton");
    auto& redo = find<juce::Button> (buttons, "redoButton");
    int rounds = 0, reachedBack = 0;

    for (const Race race; race.goesOn (rounds); ++rounds)
    {
        load (pedal, presets[1]);
        pedal.edit ({ { "tone", 0.5f } });
        // Leaves the load to be undone and the edit to be redone, so both buttons would have
        // something to do if the restore failed to clear the history. Calling onClick directly
        // works even on a disabled button.
        undo.onClick();

        // The click comes before the message thread's timer has had a chance to run.
        std::async (std::launch::async, [&] { pedal.restore (state); }).get();
        (rounds % 2 == 0 ? undo : redo).onClick();

        // The click must have changed nothing, so the pedal still saves the restored bytes, and
        // both buttons must show that there is no history.
        if (pedal.save() != state || undo.isEnabled() || redo.isEnabled())
            ++reachedBack;

        if (rounds % 16 == 0)
            pumpMessages (1);
    }

    EXPECT_EQ (reachedBack, 0) << "of " << rounds << " rounds";
}
