#pragma once

#include <string>
#include <vector>

struct Panel
{
    std::string title;
    std::vector<float> spice, ours;
};

/** An SVG picture with one panel above the other, each showing our output over ngspice's. */
std::string plot (const std::vector<Panel>& panels, double sampleRate);
