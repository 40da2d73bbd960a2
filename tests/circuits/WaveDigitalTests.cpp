/*
 * Checks wave digital filter parts against plain circuit theory, from single elements through a
 * scattering matrix to the complete tone stack. Elements are driven wave by wave, a divider is
 * compared with its Thevenin equivalent, and the tone stack must follow a sine as its node
 * equations predict.
 */
#include <Orvek_Audio_Processors.h>
#include <Tone_Kova.h>

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

using namespace Orvek_WDF;
using testing::ElementsAre;

namespace
{
std::vector<float> reflections (WDF<float>& element)
{
    std::vector<float> waves;

    for (const auto incident : { 1.0f, 2.0f, 3.0f, 4.0f })
    {
        // The reflected wave is read before the next incident one goes in, so a capacitor answers
        // with the wave of the step before, and a twin with a delay length of 2 with the one
        // before that.
        waves.push_back (element.ReflectedWave());
        element.IncidentWave (incident);
    }

    return waves;
}
} // namespace

TEST (Elements, ReflectAsTheirComponentsDo)
{
    Resistor<float> resistor (100.0f);
    ResistiveVoltage<float> source (100.0f, 9.0f);
    Capacitor<float> capacitor (1.0e-6f, 44100.0f);
    Capacitor_for_NN<float> twin (1.0e-6f, 44100.0f);
    twin.delayLength = 2;
    twin.fifo.resize (2);

    EXPECT_THAT (reflections (resistor), ElementsAre (0, 0, 0, 0));
    EXPECT_THAT (reflections (source), ElementsAre (9, 9, 9, 9));
    EXPECT_THAT (reflections (capacitor), ElementsAre (0, 1, 2, 3));
    EXPECT_THAT (reflections (twin), ElementsAre (0, 0, 1, 2));
}

TEST (Elements, ATwinTakesItsResistanceFromTheBaseRate)
{
    Capacitor_for_NN<float> twin (470.0e-12f, 96000.0f);
    twin.sampleRate = 192000.0f;
    twin.propagateImpedance();
    // The resistance is 1 / (2 * capacitance * base rate), here 1 / (2 * 470e-12 * 96000) =
    // 11081.56 ohms. Changing sampleRate leaves it alone, and halving baseSampleRate doubles it.
    EXPECT_EQ (twin.R, 11081.5605f);

    twin.baseSampleRate = 48000.0f;
    twin.propagateImpedance();
    EXPECT_EQ (twin.R, 2 * 11081.5605f);
    EXPECT_EQ (twin.G, 1.0f / twin.R);
}

TEST (Scattering, DevicesSeeTheTheveninEquivalentOfTheRest)
{
    // Two opposed devices across a divider of 3 k and 1 k: a quarter of the source, behind 750 ohms.
    const auto incidence = incidenceOfPorts ({ { 1 }, { -1 }, { 1 }, { 1 } });
    // The 750 ohms are 3000 and 1000 in parallel, and the quarter is 1000 / 4000. The 1000 ohms of
    // the two device ports themselves must show in neither result.
    const DeviceScattering<2> divider (scatteringMatrix (incidence, incidence, std::array { 1000, 1000, 3000, 1000 }));

    EXPECT_TRUE (divider.S21.col (0).isApprox (Eigen::Vector2d (0.25, -0.25)));
    EXPECT_TRUE (divider.K.isApprox (Eigen::Matrix2d { { -750.0, 750.0 }, { 750.0, -750.0 } }));

    // 8 V gives 2 V, less 0.75 V for 1 mA drawn; the resistor's wave is twice its voltage.
    const Eigen::Vector2d waves = divider.S11 * Eigen::Vector2d (8.0, 0.0) + divider.S12 * Eigen::Vector2d (0.001, 0.0);
    EXPECT_NEAR (waves[1], 2.0 * 1.25, 1.0e-12);
}

TEST (ToneStack, HasTheAnalogueResponse)
{
    using namespace std::numbers;

    for (const auto& [rate, hertz, position] : { std::tuple { 48000.0f, 100.0, 0.0f },
                                                 { 44100.0f, 1000.0, 0.5f },
                                                 { 192000.0f, 2000.0, 0.2f },
                                                 { 192000.0f, 5000.0, 1.0f } })
    {
        // The node equations of the two ends of the pot.
        const std::complex s (0.0, 2.0 * pi * hertz);
        const std::complex pot (1.0 / 104.0e3), toDark (1.0 / 27.1e3), toBright = s * 3.27e-9;
        const Eigen::Matrix2cd admittance { { toDark + s * 9.75e-9 + pot, -pot },
                                            { -pot, toBright + 1.0 / 26.5e3 + pot } };
        const Eigen::Vector2cd ends = admittance.inverse() * Eigen::Vector2cd (toDark, toBright);
        // No current is drawn from the wiper, so its voltage lies between those of the two ends in
        // proportion to the position. The cast is needed because a std::complex<double> does not
        // multiply with a float.
        const auto response = (1.0 - position) * ends[0] + (double) position * ends[1];

        Tone_Kova tone;
        tone.prepare (rate);
        tone.setParam (position);

        for (int n = 0; n < 4000; ++n)
        {
            const auto input = std::exp (s * (n / (double) rate));
            const auto output = tone.processAudio ((float) input.imag());
            // The first 2000 samples, which last at least 10 ms, let the start-up transient die
            // away; the time constants of the circuit are below 0.3 ms.
            ASSERT_TRUE (n < 2000 || std::abs (output - (response * input).imag()) < 1.0e-3) << hertz << " Hz";
        }
    }
}
