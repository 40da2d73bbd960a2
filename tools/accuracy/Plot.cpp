/*
 * Builds the SVG text for a column of panels. Each panel is a translated group, so the helpers
 * draw in its own coordinates, with the origin at the upper left corner of the plot.
 */
#include "Plot.h"

#include <iomanip>
#include <sstream>

namespace
{
constexpr int left = 60, width = 800, panelHeight = 210, plotHeight = 150;
constexpr auto voltsShown = 0.4;

double yOf (double volts)
{
    // SVG's y grows downwards: 0.4 V lands at 0, 0 V at 75 and -0.4 V at 150.
    return plotHeight * 0.5 * (1.0 - volts / voltsShown);
}

void drawText (std::ostream& svg, double x, double y, const char* anchor, const std::string& text)
{
    // The text goes in unescaped, so it must not contain "<" or "&".
    svg << "<text x='" << x << "' y='" << y << "' text-anchor='" << anchor << "'>" << text << "</text>\n";
}

void drawCurve (std::ostream& svg, const std::vector<float>& samples, const char* style)
{
    svg << "<polyline fill='none' stroke-linejoin='round' " << style << " points='";

    for (std::size_t n = 0; n < samples.size(); ++n)
        svg << width * (double) n / (double) samples.size() << ',' << yOf (samples[n]) << ' ';

    svg << "'/>\n";
}

void drawAxes (std::ostream& svg, double milliseconds)
{
    for (const auto millivolts : { -300, 0, 300 })
    {
        const auto y = yOf (millivolts * 0.001);
        svg << "<path stroke='#ddd' d='M0 " << y << "h" << width << "'/>\n";
        drawText (svg, -6, y + 4, "end", std::to_string (millivolts) + " mV");
    }

    // A label every 5 ms: over 40 ms they stand 100 units apart, from 0 to 35 ms.
    for (int time = 0; time < milliseconds; time += 5)
        drawText (svg, width * time / milliseconds, plotHeight + 12, "middle", std::to_string (time) + " ms");
}
} // namespace

std::string plot (const std::vector<Panel>& panels, double sampleRate)
{
    std::ostringstream svg;
    svg << std::fixed << std::setprecision (1) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << left + width + 20
        << "' height='" << panelHeight * panels.size() << "' font-family='sans-serif' font-size='12'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n";

    // Starts at 35 to leave room for the first title, which sits above its plot.
    for (int top = 35; const auto& [title, spice, ours] : panels)
    {
        svg << "<g transform='translate(" << left << ' ' << top << ")'>\n";
        drawText (svg, 0, -10, "start", title);
        drawText (svg, width, -10, "end", "grey: ngspice, red: Tarvo_Zazu");
        // The length comes from the sample count: 1920 samples at 48000 Hz make 40 ms.
        drawAxes (svg, 1000.0 * (double) ours.size() / sampleRate);
        // The broad grey line goes first, so that the thin red one stays visible on top of it.
        drawCurve (svg, spice, "stroke='#bbb' stroke-width='4'");
        drawCurve (svg, ours, "stroke='#b3300e' stroke-width='1'");
        svg << "</g>\n";
        top += panelHeight;
    }

    return svg.str() + "</svg>\n";
}
