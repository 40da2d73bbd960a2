#include "InputBooster_Kova.h"

#include "Models.h"

void InputBooster_Kova::reset (float sampleRate)
{
    setUp (sampleRate, Models::booster());
    restingOutput = settle (0.0f);
}

float InputBooster_Kova::processSample (float x)
{
    return (step (x) - restingOutput) * gain;
}
