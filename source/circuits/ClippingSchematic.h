#pragma once

#include "TwinnedCapacitor.h"

#include <wdf/Ports.h>
#include <wdf/Scattering.h>

/** What the two clipping stages differ in. */
struct ClippingValues
{
    float R1, R2, C2, C3, outputGain;
    float baseVolts, outputVolts; ///< at rest
};

struct FirstClippingStage
{
    static constexpr ClippingValues values { .R1 = 86.0e3f,
                                             .R2 = 119.8f,
                                             .C2 = 0.972e-6f,
                                             .C3 = 1.0e-6f,
                                             .outputGain = 0.92f,
                                             .baseVolts = 0.09745f,
                                             .outputVolts = 0.53258f };
};

struct SecondClippingStage
{
    static constexpr ClippingValues values { .R1 = 98.5e3f,
                                             .R2 = 118.4f,
                                             .C2 = 0.973e-6f,
                                             .C3 = 1.6e-6f,
                                             .outputGain = 1.0f,
                                             .baseVolts = 0.09718f,
                                             .outputVolts = 0.46371f };
};

/** A clipping stage: a common-emitter stage with a pair of diodes in its feedback path.
    The diodes are the non-linear ports; the transistor is ideal. Drawn in docs/circuits.md. */
template <typename Stage>
struct ClippingSchematic
{
    static constexpr int nodes = 5;
    static constexpr auto values = Stage::values;

    using Resistor = Orvek_WDF::Resistor<float>;
    using Source = Orvek_WDF::ResistiveVoltage<float>;

    Source input { 1.0f, 0.0f };
    TwinnedCapacitor C2 { values.C2, values.baseVolts };    // input to R3
    Resistor R3 { 9.8e3f };                                 // C2 to base
    Resistor R1 { values.R1 };                              // base to ground
    Resistor R2 { values.R2 };                              // emitter to ground
    Source supply { 9.6e3f, 8.45f };                        // the battery behind the collector resistor
    TwinnedCapacitor C1 { 470.0e-12f, values.outputVolts }; // collector to base
    TwinnedCapacitor C3 { values.C3, values.outputVolts };  // diodes to base
    Resistor output { 470.0e3f };                           // collector to base: the load

    auto ports() { return Orvek_WDF::Ports (R1, R2, supply, C1, output, input, C2, R3, C3); }

    static auto voltageIncidence()
    {
        // clang-format off
        return Orvek_WDF::incidenceOfPorts ({ { 0, 0, 0, 0,  1 },    // one diode
                                              { 0, 0, 0, 0, -1 },    // the other
                                              { 1, 1, 1, 0,  0 },    // R1
                                              { 1, 1, 1, 0,  0 },    // R2
                                              { 1, 1, 1, 1,  1 },    // supply
                                              { 0, 0, 0, 1,  1 },    // C1
                                              { 0, 0, 0, 1,  1 },    // output
                                              { 1, 0, 0, 0,  0 },    // input
                                              { 0, 1, 0, 0,  0 },    // C2
                                              { 0, 0, 1, 0,  0 },    // R3
                                              { 0, 0, 0, 1,  0 } }); // C3
        // clang-format on
    }

    /** The transistor is a nullor: R2 sees the base's voltage, but draws its current from the collector. */
    static auto currentIncidence()
    {
        constexpr int R2Port = 3, supplyPort = 4;

        auto incidence = voltageIncidence();
        incidence.col (R2Port) = incidence.col (supplyPort);
        return incidence;
    }
};
