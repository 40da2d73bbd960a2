#pragma once

#include "LevenbergMarquardt.h"
#include "Take.h"

/** How far a network is from the exact currents at a set of points: cheap, and good for searching. */
struct PointCost
{
    struct Point
    {
        Eigen::Vector2d voltages, currents;
        Eigen::Matrix2d weight; ///< turns an error in the currents into two residuals
    };

    template <typename Network>
    double operator() (const Network& network, NormalEquations* equations) const
    {
        typename Network::Gradient gradient;
        auto cost = decay * network.getParameters().squaredNorm();

        for (const auto& [voltages, currents, pointWeight] : points)
        {
            const Eigen::Matrix2d weight = pointWeight / std::sqrt ((double) points.size());
            const auto answer =
                equations != nullptr ? network.respond (voltages, gradient).currents : network.currents (voltages);
            const Eigen::Vector2d residuals = weight * (answer - currents);
            cost += residuals.squaredNorm();

            if (equations != nullptr)
                for (int row = 0; row < 2; ++row)
                    equations->add (residuals[row],
                                    weight (row, 0) * gradient.row (0) + weight (row, 1) * gradient.row (1));
        }

        if (equations != nullptr)
            equations->addDecay (network.getParameters(), decay);

        return cost;
    }

    const Eigen::Vector2d& anyVoltages (Dice& dice) const { return points[dice.below (points.size())].voltages; }

    std::vector<Point> points;

    /** Large weights that cancel each other would be noisy in single precision. */
    double decay;
};

/** Points that the booster really visits. */
inline PointCost boosterPoints (const Stage& booster, const std::vector<Take>& takes)
{
    constexpr int pointsPerTake = 40;

    // Roughly what a stray current at either terminal does to the output, in volts per ampere.
    constexpr auto collectorOhms = 3.0e3, baseOhms = 15.0 * collectorOhms;

    auto solver = booster.solver();
    Dice dice (1);
    PointCost cost { {}, 1.0e-9 };

    for (const auto& take : takes)
    {
        for (int n = 0; n < pointsPerTake; ++n)
        {
            const auto sample = dice.below (take.voltages[0].size());
            const auto& p = take.voltages[0][sample];

            // The clipping stages flatten the booster's peaks, so an error counts most where its output is small.
            const Eigen::Matrix2d weight { { collectorOhms, 0.0 }, { baseOhms, baseOhms } };
            cost.points.push_back ({ p, solver (p).currents, weight / (0.1 + std::abs (take.signals[1][sample])) });
        }
    }

    return cost;
}

/** The diodes' curve, densely around the knee and out to beyond the booster's swing. It has one dimension, as the
    two diodes see opposite voltages, and a mirrored network needs only the positive half. */
inline PointCost diodePoints (const Stage& stage)
{
    constexpr int numPoints = 200;
    constexpr auto knee = 0.15, largestVoltage = 25.0;
    constexpr auto feedbackOhms = 285.0e3; // what the diodes find across them at low frequencies

    auto solver = stage.solver();
    const auto loopOhms = stage.K (0, 1);
    PointCost cost { {}, 1.0e-10 };

    for (int n = 1; n <= numPoints; ++n)
    {
        const auto p = knee * std::sinh (std::asinh (largestVoltage / knee) * n / numPoints);
        const auto [currents, slope] = solver ({ p, -p });

        // Only the difference of the currents acts on the circuit. Its error counts by the share of the
        // diodes' voltage that it would shift.
        const Eigen::Vector2d across (1.0, -1.0);
        const auto voltage = p - loopOhms * across.dot (currents);
        const auto conducting = loopOhms * across.dot (slope * across); // from 0 while off to 1 when fully on
        const auto ohms = 1.0 / std::lerp (1.0 / feedbackOhms, 1.0 / loopOhms, conducting);
        const auto weight = ohms / (voltage + 0.02) / std::max (1.0, p / 8.0); // few signals get beyond 8 V

        // A light hold on the sum keeps each output close to its own diode's current.
        const auto sumWeight = 0.02 * weight / std::max (1.0, p);

        cost.points.push_back (
            { { p, -p }, currents, Eigen::Matrix2d { { weight, -weight }, { sumWeight, sumWeight } } });
    }

    return cost;
}
