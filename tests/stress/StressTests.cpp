/*
 * Runs two pedals the way a busy host does, with audio and automation on one thread, saving and
 * restoring on a second, and a user at the windows on the message thread. Workstation owns the
 * pedals and both threads and counts their rounds in blocks and restores. The test performs one
 * user action after another and waits each time until both counters have moved, so a deadlock
 * shows up as a failed wait. The sound itself is checked only for its peak.
 */
#include <Components.h>
#include <PresetTestSupport.h>
#include <Signals.h>

#include <Orvek_GUI.h>

#include <future>

using namespace test;

namespace
{
constexpr auto sampleRate = 48000.0;
constexpr int blockSize = 256;

/** A workstation with two pedals in it, and its two busy threads. */
class Workstation
{
public:
    Workstation()
    {
        // Both pedals have to be prepared before the audio thread starts, because it processes
        // blocks at once.
        for (auto& pedal : pedals)
        {
            pedal->setRateAndBufferSizeDetails (sampleRate, blockSize);
            pedal->prepareToPlay (sampleRate, blockSize);
        }

        audioThread = std::async (std::launch::async, [this] { playAndAutomate(); });
        stateThread = std::async (std::launch::async, [this] { saveAndRestore(); });
    }

    // The futures are declared last and so destroyed first, and each waits there for its thread.
    // The pedals and counters that the threads use are therefore still alive; moving the futures
    // above them would break this.
    ~Workstation() { stop = true; }

    std::array<Pedal, 2> pedals { Pedal (Tarvo::wrapperType_VST3), Pedal (Tarvo::wrapperType_AAX) };
    std::atomic<int> blocks { 0 }, restores { 0 };

private:
    void playAndAutomate()
    {
        const auto guitar = powerChord (sampleRate, 0.1, 1.0);
        juce::Random random (1);
        juce::MidiBuffer midi;

        for (; ! stop; ++blocks)
        {
            for (auto& pedal : pedals)
            {
                // Gives 0 to 767 samples, so blocks may be empty or longer than the 256 that were
                // announced.
                juce::AudioBuffer<float> block (2, random.nextInt (3 * blockSize));

                // Starts at a random sample up to 1999, so with the longest block the guitar must
                // hold at least 2766 samples.
                for (int channel = 0; channel < 2; ++channel)
                    block.copyFrom (channel, 0, guitar.data() + random.nextInt (2000), block.getNumSamples());

                for (auto* parameter : pedal->getParameters())
                    if (random.nextInt (8) == 0)
                        parameter->setValueNotifyingHost (random.nextFloat());

                const juce::ScopedLock asTheWrapperDoes (pedal->getCallbackLock());
                pedal->processBlock (block, midi);

                // A failed assertion leaves this function and ends the audio thread. The block
                // counter then stands still, and the wait in the test fails too.
                for (int channel = 0; channel < 2; ++channel)
                    ASSERT_LT (peakOf ({ block.getReadPointer (channel), (std::size_t) block.getNumSamples() }), 10.0f);
            }

            juce::Thread::sleep (1);
        }
    }

    void saveAndRestore()
    {
        for (; ! stop; ++restores)
        {
            // Both are saved before either is restored, so the pedals truly swap states, across
            // the two wrapper types.
            const auto first = pedals[0].save(), second = pedals[1].save();
            pedals[0].restore (second);
            pedals[1].restore (first);
            juce::Thread::sleep (5);
        }
    }

    std::atomic<bool> stop { false };
    std::future<void> audioThread, stateThread;
};

/** A pedal's window on the screen, opened and closed as a host does it. */
struct HostedWindow
{
    explicit HostedWindow (const Pedal& pedal)
    {
        // Under a sanitizer, painting is by far the slowest thing here.
        pedal->guiResizeManager->percentage = 50;

        editor.reset (pedal->createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);
    }

    // The processor must forget its editor before the editor is deleted, and this body runs before
    // the member is destroyed.
    ~HostedWindow() { editor->processor.editorBeingDeleted (editor.get()); }

    /** Even a disabled button: the automation keeps switching the power off. */
    void press (const juce::String& name) { find<juce::Button> (*editor, name).onClick(); }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace

// CI also runs this under ThreadSanitizer.
TEST (Stress, AudioHostStateAndAnImpatientUserAllAtOnce)
{
    const std::array presets { writePreset ("Dark", toneState ("0")), writePreset ("Bright", toneState ("1")) };
    Workstation workstation;
    // Declared after the workstation, so the windows close while their pedals still exist.
    std::array<std::optional<HostedWindow>, 2> windows;

    for (int round = 0; round < 8; ++round)
    {
        auto& pedal = workstation.pedals[round % 2];
        auto& window = windows[round % 2];

        // Closes this pedal's earlier window, if there is one, before it opens the next. The other
        // pedal's window stays open meanwhile.
        window.emplace (pedal);

        // Each pedal has every second round, and round / 2 % 2 makes its presets alternate: rounds
        // 0 and 1 load Dark, rounds 2 and 3 Bright.
        const std::function<void()> actions[] { [&] { pedal.load (presets[round / 2 % 2]); },
                                                [&] { window->press ("Next"); },
                                                [&] { pedal.undo(); },
                                                [&] { pedal.redo(); },
                                                [&] { pedal.presets().loadPresetsFromFolder(); },
                                                [&] { window->press ("PANIC"); },
                                                [&] { window->press ("settingButton"); } };

        for (const auto& act : actions)
        {
            act();

            // Nothing hangs: both other threads get further after each action.
            const int blocks = workstation.blocks, restores = workstation.restores;
            ASSERT_TRUE (pumpUntil ([&] { return workstation.blocks > blocks && workstation.restores > restores; }));
        }
    }
}
