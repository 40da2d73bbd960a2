/*
 * Steps the booster circuit, whose result is its deviation from rest, then applies the gain.
 */
#include "InputBooster_Kova.h"

#include "Models.h"

void InputBooster_Kova::reset (float sampleRate)
{
    setUp (sampleRate, Models::booster());
}

float InputBooster_Kova::processSample (float x)
{
    return step (x) * gain;
}
