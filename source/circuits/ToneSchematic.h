#pragma once

#include "RateSet.h"

#include <wdf/Ports.h>
#include <wdf/Scattering.h>

/** The passive tone stack: a low-pass and a high-pass, with the tone pot between them. Drawn in docs/circuits.md. */
struct ToneSchematic
{
    static constexpr int nodes = 3;

    Orvek_WDF::ResistiveVoltage<float> input { 1.0f, 0.0f };
    Orvek_WDF::Resistor<float> R3 { 27.1e3f };               // input to the dark end of the pot
    Orvek_WDF::Capacitor<float> C1 { 9.75e-9f, designRate }; // dark end to ground
    Orvek_WDF::Capacitor<float> C2 { 3.27e-9f, designRate }; // input to the bright end
    Orvek_WDF::Resistor<float> R1 { 26.5e3f };               // bright end to ground
    Orvek_WDF::Resistor<float> R2 { 104.0e3f };              // the pot's track

    auto ports() { return Orvek_WDF::Ports (C1, R1, R2, input, R3, C2); }

    static auto incidence()
    {
        // clang-format off
        return Orvek_WDF::incidenceOfPorts ({ { 1,  1, 0 },    // C1
                                              { 1,  0, 1 },    // R1
                                              { 0, -1, 1 },    // R2
                                              { 1,  0, 0 },    // input
                                              { 0,  1, 0 },    // R3
                                              { 0,  0, 1 } }); // C2
        // clang-format on
    }
};
