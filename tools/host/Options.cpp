/*
 * Reads the command line in one pass from left to right. parse() compares each argument with the
 * known options, fetches a value from the next argument where an option needs one, and takes what
 * has no leading dash as the input file. The first mistake throws, so the caller gets a complete
 * result or none.
 */
#include "Options.h"

#include "Failure.h"

namespace host
{
const char* const Options::usage =
    R"(Usage: ./run [IN.wav] [--out OUT.wav] [--set ID=VALUE]... [--quality 1|2] [--screenshot FILE.png] [--window]

Plays IN.wav, or a few seconds of synthesised guitar, through the built plug-in.

  --out OUT.wav          where the result goes (default: build/output.wav)
  --set ID=VALUE         sets a parameter in its own units: sustain=0.9, output_level=-6, bypass=1
  --quality 1|2          1 is HighQuality, 2 is LowLatency
  --screenshot FILE.png  writes a picture of the plug-in's window
  --window               opens the window and loops the input until the window is closed
)";

namespace
{
juce::File parsePath (const juce::String& path)
{
    // An absolute path comes back unchanged, as getChildFile() then ignores the directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

Options::Setting parseSetting (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw Failure ("--set takes ID=VALUE, not " + text.quoted());

    // Only the first equals sign splits: "a=b=c" gives the ID "a" and the value "b=c". An empty
    // value passes here and is left to the parameter to judge.
    return { text.upToFirstOccurrenceOf ("=", false, false), text.fromFirstOccurrenceOf ("=", false, false) };
}

int parseQuality (const juce::String& text)
{
    if (text != "1" && text != "2")
        throw Failure ("--quality takes 1 or 2, not " + text.quoted());

    return text.getIntValue();
}
} // namespace

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;

    for (int index = 0; index < arguments.size(); ++index)
    {
        // The reference stays on the option while takeValue() moves the index, so the message
        // there names the option and not its value.
        const auto& argument = arguments[index];

        const auto takeValue = [&]
        {
            // The increment also makes the loop skip the value. Refusing a leading "--" keeps
            // "--out --window" from writing a file called "--window".
            if (++index == arguments.size() || arguments[index].startsWith ("--"))
                throw Failure (argument + " needs a value");

            return arguments[index];
        };

        // A repeated --out, --quality or --screenshot replaces the earlier value, while each --set
        // adds to the list. The test for a dash comes after the known options, so only unknown
        // ones reach it.
        if (argument == "--out")
            options.output = parsePath (takeValue());
        else if (argument == "--set")
            options.settings.push_back (parseSetting (takeValue()));
        else if (argument == "--quality")
            options.quality = parseQuality (takeValue());
        else if (argument == "--screenshot")
            options.screenshot = parsePath (takeValue());
        else if (argument == "--window")
            options.window = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument.startsWithChar ('-'))
            throw Failure ("unknown option " + argument + " (try --help)");
        else if (options.input)
            throw Failure ("only one input file can be played; name the output with --out");
        else
            options.input = parsePath (argument);
    }

    return options;
}
} // namespace host
