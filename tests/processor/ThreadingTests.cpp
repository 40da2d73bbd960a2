/*
 * Checks which work on a pedal may happen away from the message thread and what that thread has to
 * finish later. Saves, restores and parameter changes run through onAnotherThread(), mostly while
 * the message thread waits for them, so anything that needed that thread would hang. Values, title
 * and saved state must be right at once; listeners and the value tree may follow when messages are
 * pumped. The last test lets everything overlap.
 */
#include <PresetTestSupport.h>

#include <future>

using namespace test;

namespace
{
template <typename Function>
auto onAnotherThread (Function function)
{
    // With this launch policy the future waits for the function even when it is merely destroyed.
    // Callers pass lambdas that capture locals by reference, which therefore have to outlive the
    // future.
    return std::async (std::launch::async, function);
}

juce::MemoryBlock stateOfDirtyLead()
{
    Pedal pedal;
    pedal.load (writePreset ("Lead"));
    // Lead holds tone 0.25, so this makes the state dirty and distinguishes its tone from the
    // preset's.
    pedal.set ("tone", 1.0f);
    return pedal.save();
}
} // namespace

TEST (Threading, AutomationMarksThePresetAtOnceAndListenersHearOfItOnTheMessageThread)
{
    Pedal pedal;
    NewsLog news (pedal);

    // The message thread stands still meanwhile.
    onAnotherThread (
        [&]
        {
            pedal.set ("tone", 0.0f);
            pedal.set ("volume", 0.0f);
        })
        .get();

    EXPECT_EQ (pedal.title(), "INIT*");
    // The title has its star already, but listeners are told only once messages run.
    EXPECT_TRUE (news.isEmpty());
    ASSERT_TRUE (pumpUntil ([&] { return ! news.isEmpty(); }));

    // Two parameters were moved, yet one message is expected. Pumping on gives a second one the
    // time to turn up.
    pumpMessages (120);
    EXPECT_EQ (news.take(), "dirty");
}

TEST (Threading, ASaveNeedsNeitherTheMessageThreadNorItsUndoHistory)
{
    Pedal pedal (Tarvo::wrapperType_VST3), other;
    pedal.set ("tone", 1.0f);

    // The message thread is blocked in get() during the save, so a save that waited for it would
    // never return.
    other.restore (onAnotherThread ([&] { return pedal.save(); }).get());

    EXPECT_EQ (other.get ("tone"), 1.0f);
    EXPECT_FALSE (pedal->undoManager.canUndo());
}

TEST (Threading, ARestoreOnTheMessageThreadIsCompleteAtOnce)
{
    const auto state = stateOfDirtyLead();
    Pedal pedal (Tarvo::wrapperType_VST3);
    pedal.edit ({ { "volume", 1.0f } });
    NewsLog news (pedal);

    // Nothing is flushed or pumped between the restore and the checks, since on this thread no
    // work may be left over.
    pedal.restore (state);

    EXPECT_EQ (news.take(), "dirty selected");
    EXPECT_FALSE (pedal->undoManager.canUndo());
    EXPECT_EQ (pedal.save(), state);
}

TEST (Threading, ARestoreElsewhereEndsWithoutTheMessageThreadWhichThenCatchesUp)
{
    const auto state = stateOfDirtyLead();

    for (const auto wrapper : { Tarvo::wrapperType_VST3, Tarvo::wrapperType_AAX })
    {
        Pedal pedal (wrapper);
        pedal.edit ({ { "volume", 1.0f } });
        NewsLog news (pedal);

        onAnotherThread ([&] { pedal.restore (state); }).get();
        // Checked before any message is pumped: a host may save right after its restore and must
        // get the same bytes back.
        EXPECT_EQ (pedal.save(), state);

        ASSERT_TRUE (pumpUntil ([&] { return ! news.isEmpty(); }));
        pedal.flushTree();

        EXPECT_EQ (news.take(), "dirty selected");
        EXPECT_FALSE (pedal->undoManager.canUndo());
        EXPECT_EQ (pedal.save(), state);
    }
}

TEST (Threading, APedalMadeOnAnotherThreadStartsOnItsDefaultPreset)
{
    {
        // This pedal is gone before the next one is made, so the choice of default has to reach
        // the new pedal through what was stored.
        Pedal first;
        first.load (writePreset ("Lead"));
        first.presets().loadPresetsFromFolder();
        first->settingManager->saveSelectedPresetAsDefault();
    }

    auto pedal = onAnotherThread ([] { return Pedal(); }).get();
    EXPECT_EQ (pedal.title(), "Lead");
    EXPECT_EQ (pedal.get ("tone"), 0.25f);

    // Lead's tone of 0.25 lies below 0.5 and the parameter's default does not, so this turns true
    // once the tree has taken over the preset's value.
    const auto treeHasTheTone = [&]
    { return (float) pedal->valueTreeState.state.getChildWithProperty ("id", "tone")["value"] < 0.5f; };

    EXPECT_TRUE (pumpUntil ([&] { return treeHasTheTone() && ! pedal->undoManager.canUndo(); }));
}

// Most telling under ThreadSanitizer.
TEST (Threading, AutomationHostStateAndTheUsersWorkMayOverlap)
{
    const auto lead = writePreset ("Lead");
    // Has no preset state, so restoring it falls back on the default preset, which the neighbour
    // sets again and again below.
    const auto withoutPreset = hostState ("<PluginState>" + toneState ("0").toStdString() + "</PluginState>");

    for (const auto wrapper : { Tarvo::wrapperType_VST3, Tarvo::wrapperType_AAX })
    {
        Pedal pedal (wrapper), neighbour (wrapper);
        std::atomic<bool> stop { false };
        std::atomic<int> hostRounds { 0 };

        auto audio = onAnotherThread (
            [&]
            {
                for (juce::Random random (1); ! stop; std::this_thread::yield())
                    for (auto* parameter : pedal->getParameters())
                        parameter->setValueNotifyingHost (random.nextFloat());
            });

        auto host = onAnotherThread (
            [&]
            {
                for (; ! stop; ++hostRounds)
                {
                    pedal.restore (pedal.save());
                    pedal.restore (withoutPreset);
                }
            });

        // Goes on until both sides have done 60 rounds, so that a slow host thread still gets its
        // share of overlaps.
        for (int round = 0; round < 60 || hostRounds < 60; ++round)
        {
            // Made anew in each round, so listeners come and go while the other threads cause
            // changes.
            const NewsLog news (pedal);
            pedal.load (lead);
            pedal.edit ({ { "tone", 1.0f } });
            pedal.undo();
            pedal.undo();
            pedal.redo();
            EXPECT_TRUE (pedal.presets().setFavourite (round % 2 == 0));
            neighbour.presets().setDefaultPreset (Orvek_JUCE::Preset::PresetFile (lead));
            pumpMessages (1);
        }

        // Both loops use locals of this block by reference, so they must have ended before the
        // pedals go.
        stop = true;
        audio.get();
        host.get();
        EXPECT_TRUE (pedal.hasSoundParameters());

        // With the other threads gone, the pedal must behave as usual: a load is clean and a
        // change brings the star.
        pedal.load (lead);
        EXPECT_EQ (pedal.title(), "Lead");
        pedal.set ("tone", 1.0f);
        EXPECT_EQ (pedal.title(), "Lead*");
    }
}
