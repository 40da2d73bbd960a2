#pragma once

#include "TwinnedCapacitor.h"

#include <wdf/Ports.h>
#include <wdf/Scattering.h>

/** The input booster: a common-emitter stage with feedback from collector to base.
    The non-linear ports are the transistor's two junctions. Drawn in docs/circuits.md. */
struct BoosterSchematic
{
    static constexpr int nodes = 7;

    /** The peak input, in volts, that the models are trained for. */
    static constexpr float largestInput = 16.0f;

    using Resistor = Orvek_WDF::Resistor<float>;
    using Source = Orvek_WDF::ResistiveVoltage<float>;

    Source input { 1.0f, 0.0f };
    Resistor R1 { 2.2e6f };                      // input to ground
    Resistor R6 { 39.1e3f };                     // input to C2
    TwinnedCapacitor C2 { 1.146e-6f, 0.6903f };  // R6 to base
    Resistor R2 { 100.0e3f };                    // base to ground
    Resistor R3 { 117.1f };                      // emitter to ground
    Resistor R5 { 470.0e3f };                    // collector to base
    TwinnedCapacitor C1 { 465.0e-12f, 3.6406f }; // collector to base
    Source supply { 9.6e3f, 8.45f };             // the battery behind the collector resistor
    TwinnedCapacitor C3 { 0.565e-6f, 4.3310f };  // collector to output
    Resistor output { 103.0e3f };                // C3 to R4: the track of the sustain pot
    Resistor R4 { 553.0f };                      // foot of the pot to ground

    auto ports() { return Orvek_WDF::Ports (R1, R2, R3, R4, supply, C1, R5, input, R6, C2, C3, output); }

    static auto voltageIncidence()
    {
        // clang-format off
        return Orvek_WDF::incidenceOfPorts ({ { 0, 0, 0,  1,  0,  0,  0 },    // base-collector junction
                                              { 0, 0, 0,  0,  0,  0,  1 },    // base-emitter junction
                                              { 1, 0, 0,  0,  0,  0,  0 },    // R1
                                              { 1, 1, 1,  0,  0,  0,  0 },    // R2
                                              { 1, 1, 1,  0,  0,  0, -1 },    // R3
                                              { 1, 1, 1, -1, -1, -1,  0 },    // R4
                                              { 1, 1, 1, -1,  0,  0,  0 },    // supply
                                              { 0, 0, 0, -1,  0,  0,  0 },    // C1
                                              { 0, 0, 0, -1,  0,  0,  0 },    // R5
                                              { 1, 0, 0,  0,  0,  0,  0 },    // input
                                              { 0, 1, 0,  0,  0,  0,  0 },    // R6
                                              { 0, 0, 1,  0,  0,  0,  0 },    // C2
                                              { 0, 0, 0,  0,  1,  0,  0 },    // C3
                                              { 0, 0, 0,  0,  0,  1,  0 } }); // output
        // clang-format on
    }

    static auto currentIncidence() { return voltageIncidence(); }
};
