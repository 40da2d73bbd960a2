/*
 * Runs the development host with a real window and checks what its user would see, hear and read.
 * Screenshots are judged by size and number of colours. Sound is judged from a file that ALSA is
 * configured to write in place of a sound card, so configureSoundCards() has to run before the
 * host starts. closeWindow() then ends the host through the window manager and hands back its text
 * for the last check.
 */
#include "BundleTestSupport.h"

#include <set>

using testing::HasSubstr;

namespace
{
// An area left blank counts as one colour, so a lower limit on the count shows that something was
// drawn there.
size_t countColours (const juce::Image& picture)
{
    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    return colours.size();
}

/** Closes the host's window as a user would, once it is there. Returns what the host printed. */
std::string closeWindow (juce::ChildProcess& process)
{
    // The assignment takes the exit code of xdotool, so without a matching window wmctrl does not
    // run and the command fails.
    const auto* close = "window=$(xdotool search --onlyvisible --limit 1 --name ^Tarvo_Zazu$) && wmctrl -i -c $window";
    // True when a window was found and asked to close. The first wait below ends with the first
    // such request; the second goes on asking until no window is left and the process has ended.
    const auto askToClose = [&] { return test::runProgram ({ "sh", "-c", close }).exitCode == 0; };

    // A request that comes while the host is starting can go unanswered, so ask until it has ended.
    if (! test::pumpUntil (askToClose) || ! test::pumpUntil ([&] { return ! askToClose() && ! process.isRunning(); }))
    {
        ADD_FAILURE() << "the window did not open and close";
        return {};
    }

    // Comes after the waits because finish() blocks until the process ends, which it would not do
    // with its window still open.
    const auto outcome = test::finish (process);
    EXPECT_EQ (outcome.exitCode, 0u);
    return outcome.text;
}

/** The end of a growing file of interleaved stereo floats. */
host::Clip latestFrames (const juce::File& recording, int numFrames)
{
    constexpr auto frameSize = static_cast<int> (2 * sizeof (float));
    host::Clip clip { { 2, numFrames }, 0.0 };
    // A recording that does not exist yet therefore reads as silence, and the caller can simply
    // try again.
    clip.audio.clear();

    if (juce::FileInputStream file (recording); file.openedOk())
    {
        juce::BufferedInputStream stream (file, numFrames * frameSize);
        // The file may end in the middle of a frame while it grows, so the length is rounded down
        // to whole frames of 8 bytes. With 8005 bytes and 100 frames wanted, reading starts at
        // frame 900, byte 7200.
        stream.setPosition ((stream.getTotalLength() / frameSize - numFrames) * frameSize);

        for (int frame = 0; frame < numFrames; ++frame)
            for (const auto channel : { 0, 1 })
                clip.audio.setSample (channel, frame, stream.readFloat());
    }

    return clip;
}

/** Hides the machine's own sound cards from ALSA, which then knows only what is configured here. */
void configureSoundCards (const juce::String& configuration)
{
    const auto file = test::home().getChildFile ("alsa.conf");
    file.replaceWithText (configuration);
    // Child processes inherit the variable, and the 1 lets it replace the value of an earlier
    // test.
    setenv ("ALSA_CONFIG_PATH", file.getFullPathName().toRawUTF8(), 1);
}
} // namespace

TEST (Window, TheScreenshotShowsTheWholeEditorAtItsOwnSize)
{
    const auto outcome = test::runHost ("--out out.wav --screenshot window.png");
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.text;

    const auto picture = juce::ImageFileFormat::loadFrom (test::home().getChildFile ("window.png"));
    ASSERT_EQ (picture.getWidth(), 804);
    ASSERT_EQ (picture.getHeight(), 1005);

    EXPECT_GT (countColours (picture.getClippedImage ({ 0, 0, 804, 100 })), 20u) << "top bar";
    EXPECT_GT (countColours (picture.getClippedImage ({ 200, 300, 400, 400 })), 1000u) << "pedal";
    EXPECT_GT (countColours (picture.getClippedImage ({ 0, 955, 804, 50 })), 20u) << "bottom bar";
}

TEST (Window, SaysWhyThereIsNoWindowOrNoPicture)
{
    // The launcher goes in front of the usual command and changes its surroundings: none at all, a
    // display with no server behind it, or a virtual screen of 320 by 240, too small for an editor
    // of 804 by 1005.
    const struct
    {
        juce::StringArray launcher;
        const char *arguments, *message;
    } cases[] = {
        { {}, "--screenshot /dev/full", "cannot write /dev/full" },
        { { "env", "DISPLAY=:9999" }, "--window", "there is no display" },

        // This display has no window manager either, which must not be what ends the host.
        { { "xvfb-run", "-a", "-s", "-screen 0 320x240x24" }, "--screenshot window.png", "does not fit" },
    };

    // Bound by copy, because cases is const and the launcher is extended into the full command.
    for (auto [command, arguments, message] : cases)
    {
        command.addArray (test::hostCommand (juce::String ("--out out.wav ") + arguments));
        const auto outcome = test::runProgram (command);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_THAT (outcome.text, HasSubstr (message));
    }
}

TEST (Window, LoopsTheInputThroughThePedalOnBothSpeakersUntilItIsClosed)
{
    const auto recording = test::home().getChildFile ("speakers.raw");
    // The file device writes whatever is played to the recording and passes it on to the null
    // device, so no hardware is needed.
    configureSoundCards ("pcm.default { type file slave.pcm { type null } file " + recording.getFullPathName().quoted()
                         + " }");

    auto input = host::guitarClip();
    input.audio.setSize (1, 10000, true);
    host::writeWav (test::home().getChildFile ("in.wav"), input);

    host::HostedPlugin reference;
    reference.set ("volume", "0.9");
    const auto expectedLevel = test::level (reference.render (input));
    // Makes the check below meaningful: the dry input would be at most two thirds of the expected
    // level, far outside the 10 % allowed.
    ASSERT_GT (expectedLevel, 1.5f * test::level (input));

    const auto isPlaying = [&]
    {
        // Ten loops of 10000 samples, so the level hardly depends on where in the loop the excerpt
        // begins.
        const auto heard = latestFrames (recording, 10 * input.audio.getNumSamples());
        return std::abs (test::level (heard, 0) / expectedLevel - 1.0f) < 0.1f
               && std::abs (test::level (heard, 1) / expectedLevel - 1.0f) < 0.1f;
    };

    juce::ChildProcess process;
    ASSERT_TRUE (process.start (test::hostCommand ("in.wav --out out.wav --set volume=0.9 --window")));
    // A failure here does not end the test, so closeWindow() still runs and the host is not left
    // open.
    EXPECT_TRUE (test::pumpUntil (isPlaying));
    EXPECT_THAT (closeWindow (process), HasSubstr ("Playing until"));
}

TEST (Window, OpensWithoutASoundCard)
{
    // The configuration holds nothing but a comment, so ALSA knows no device at all. The window
    // must open all the same, and the host must say that it plays no sound.
    configureSoundCards ("# none");

    juce::ChildProcess process;
    ASSERT_TRUE (process.start (test::hostCommand ("--out out.wav --window")));
    EXPECT_THAT (closeWindow (process), HasSubstr ("No audio device"));
}
