/*
 * Writes the pedal's artwork as PNG files from the command line. `main` checks the arguments and
 * passes on the folder and the chosen names; `writeImages` builds one pedal, gets a map from names
 * to rendering functions from `catalogue`, and calls just the functions that were asked for. An
 * image is therefore rendered only when its turn comes. A missing folder argument ends the program
 * with 2, and a standard exception with 1.
 */
#include "pedal/Pedal.h"
#include "print/Logo.h"

#include <functional>
#include <iostream>
#include <map>

namespace
{
using Catalogue = std::map<std::string, std::function<Image()>>;

/** Every image by the name of its file, from which the plug-in's build derives the name of its resource. */
Catalogue catalogue (const Pedal& tarvo)
{
    // The closures with `[&]` refer to the caller's pedal, so it must outlive the map. The icons
    // instead build a pedal of their own when called, which puts that work off until the icon is
    // wanted.
    return {
        { "Front_Kova_Zazu", [&] { return tarvo.face(); } },
        { "Vol_Kova", [&] { return tarvo.knobStrip (layout::volumeKnob); } },
        { "Tone_Kova", [&] { return tarvo.knobStrip (layout::toneKnob); } },
        { "Sus_Kova", [&] { return tarvo.knobStrip (layout::sustainKnob); } },
        { "Switch_ON_Kova", [&] { return tarvo.footSwitch (true); } },
        { "Switch_OFF_Kova", [&] { return tarvo.footSwitch (false); } },
        { "LED_ON_Kova", [&] { return tarvo.led (true); } },
        { "LED_OFF_Kova", [&] { return tarvo.led (false); } },
        { "Icon_50_Kova_Zazu", [] { return Pedal (finishes::copper, "KOVA", layout::onIcon).icon(); } },
        { "Icon_50_Vask", [] { return Pedal (finishes::teal, "VASK", layout::onIcon).icon(); } },
        { "Icon_50_Plov", [] { return Pedal (finishes::mustard, "PLOV", layout::onIcon).icon(); } },
        { "Icon_50_Selm", [] { return Pedal (finishes::violet, "SELM", layout::onIcon).icon(); } },
        { "Icon_50_Durn", [] { return Pedal (finishes::steel, "DURN", layout::onIcon).icon(); } },
        { "Tarvo_Logo", logo },
    };
}

/** With no names, writes every image. */
void writeImages (const std::filesystem::path& folder, std::vector<std::string> names)
{
    const Pedal tarvo (finishes::copper, "TARVO", layout::onFace);
    const auto images = catalogue (tarvo);

    if (names.empty())
        for (const auto& entry : images)
            names.push_back (entry.first);

    std::filesystem::create_directories (folder);

    for (const auto& name : names)
    {
        // Names are checked as they come up, so images listed before an unknown one have already
        // been written.
        if (! images.contains (name))
            throw std::runtime_error ("There is no image called " + name);

        std::cout << name << std::endl;
        images.at (name)().writePng (folder / (name + ".png"));
    }
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "Usage: artwork FOLDER [IMAGE]...\n";
        return 2;
    }

    try
    {
        // With only a folder given, the range of names is empty.
        writeImages (argv[1], { argv + 2, argv + argc });
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
