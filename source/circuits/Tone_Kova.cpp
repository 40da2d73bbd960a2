/*
 * Solves the passive tone stack sample by sample; reset() discharges and rewires it.
 */
#include "Tone_Kova.h"

void Tone_Kova::reset (float sampleRate)
{
    for (auto* capacitor : { &parts.C1, &parts.C2 })
    {
        capacitor->sampleRate = sampleRate;
        capacitor->state = 0.0f;
        capacitor->propagateImpedance();
    }

    incidence = ToneSchematic::incidence();
    connect (parts.ports());
}

ORVEK_FLATTEN float Tone_Kova::processSample (float x)
{
    parts.input.voltage = x;
    root.ReflectedWave();
    root.IncidentWave (0.0f);
    // Position 0 gives C1's voltage alone, 1 gives R1's, and 0.25 a quarter of R1's plus three
    // quarters of C1's.
    return parts.R1.portVoltage() * position + (1.0f - position) * parts.C1.portVoltage();
}
