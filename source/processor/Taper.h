#pragma once

#include <limits>

/** A knob's law, from its value to a gain. It works the law out again only when the value has moved. */
class Taper
{
public:
    using Law = float (*) (float);

    explicit Taper (Law lawToUse) : law (lawToUse) {}

    float operator() (float value)
    {
        if (value != lastValue)
        {
            lastValue = value;
            gain = law (value);
        }

        return gain;
    }

private:
    Law law;
    float lastValue = std::numeric_limits<float>::quiet_NaN(); // differs from every value
    float gain = 0.0f;
};
