// The development host behind ./run. It is no part of the product.

#include "Files.h"
#include "HostedPlugin.h"
#include "LoopPlayer.h"
#include "Options.h"
#include "PluginWindow.h"

#include <iostream>

namespace host
{
namespace
{
// The quality goes first, as it rewrites the whole state; the parameters are then set on top. They
// follow the order of the command line, so an ID given twice ends at its last value.
void applySettings (HostedPlugin& plugin, const Options& options)
{
    if (options.quality)
        plugin.setQuality (*options.quality);

    for (const auto& [parameterId, value] : options.settings)
        plugin.set (parameterId, value);
}

void writeAudio (HostedPlugin& plugin, const Clip& input, const juce::File& file)
{
    writeWav (file, plugin.render (input));
    std::cout << "Wrote " << file.getFullPathName() << std::endl;
}

void writeScreenshot (HostedPlugin& plugin, const juce::File& file)
{
    // The window is a temporary that lasts until the end of this statement, so it is gone before
    // playInWindow() opens another.
    writePng (file, PluginWindow::open (plugin.instance())->takePicture());
    std::cout << "Wrote " << file.getFullPathName() << std::endl;
}

void playInWindow (HostedPlugin& plugin, const Clip& input)
{
    const auto window = PluginWindow::open (plugin.instance());
    // Declared after the window and so destroyed before it: the audio stops while the editor still
    // exists.
    const LoopPlayer player (plugin, input);

    std::cout << (player.isAudible() ? "Playing" : "No audio device: playing unheard") << " until the window is closed"
              << std::endl;
    window->runUntilClosed();
}

void run (const Options& options)
{
    // JUCE has to be running before the plug-in loads and until it is gone, so this is declared
    // first and destroyed last.
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto input = options.input ? readWav (*options.input) : guitarClip (2); // doubling needs two

    HostedPlugin plugin;
    applySettings (plugin, options);
    // The file is written on each run, even when a screenshot or a window is asked for as well.
    writeAudio (plugin, input, options.output.value_or (HostedPlugin::bundle().getSiblingFile ("output.wav")));

    if (options.screenshot)
        writeScreenshot (plugin, *options.screenshot);

    if (options.window)
        playInWindow (plugin, input);
}
} // namespace
} // namespace host

int main (int argc, char** argv)
{
    try
    {
        juce::StringArray arguments;

        for (int index = 1; index < argc; ++index)
            arguments.add (juce::String::fromUTF8 (argv[index]));

        // Help is printed only once the whole line has been parsed, so a wrong argument beside
        // --help still ends in an error.
        if (const auto options = host::Options::parse (arguments); options.help)
            std::cout << host::Options::usage;
        else
            host::run (options);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "run: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
