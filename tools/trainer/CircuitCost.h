#pragma once

#include "LevenbergMarquardt.h"
#include "Take.h"

#include <numeric>

/** How far the pedal's output is from the exact one when a network runs one of its stages.
    The cost is the mean over the takes of the root of the error-to-signal ratio. */
class CircuitCost
{
public:
    CircuitCost (const Pedal& pedalToRun, const std::vector<Take>& takesToPlay, std::size_t stageOfNetwork)
        : pedal (pedalToRun),
          takes (takesToPlay),
          first (stageOfNetwork)
    {}

    template <typename Network>
    double operator() (const Network& network, NormalEquations* equations) const
    {
        auto cost = 0.0;

        for (const auto& take : takes)
        {
            NormalEquations ofTake (Network::numParameters);
            const auto& exact = take.signals.back();
            const auto energy = std::inner_product (exact.begin(), exact.end(), exact.begin(), 0.0);
            const auto error = std::sqrt (play (network, take, equations != nullptr ? &ofTake : nullptr) / energy);

            cost += error / (double) takes.size();

            if (equations != nullptr)
                equations->add (ofTake, stride / (2.0 * error * energy * (double) takes.size()));
        }

        return cost;
    }

private:
    /** Neighbouring samples say much the same, so only one in this many joins the equations. */
    static constexpr int stride = 4;

    /** A stage that carries along how its state and output depend on the network's parameters. */
    template <typename Network>
    class Tracked
    {
    public:
        using Derivatives = Eigen::RowVector<double, Network::numParameters>;

        /** With no network, the devices are solved exactly. */
        Tracked (const Stage& stage, const Network* networkToUse)
            : equations (stage.equations),
              network (networkToUse),
              solver (stage.solver()),
              simulation (stage, devices (true))
        {
            // The resting point moves with the parameters too.
            const auto byCurrents = equations.nextState.rightCols<2>();
            const Eigen::Matrix3d loop =
                equations.nextState.leftCols<3>() + byCurrents * slope * equations.openCircuit.leftCols<3>();
            byState = (Eigen::Matrix3d::Identity() - loop).inverse() * byCurrents * gradient;
            restingDerivatives = track (Derivatives::Zero());
        }

        /** If `derivatives` is not null, it holds those of the input, and gets those of the output. */
        double process (double input, Derivatives* derivatives)
        {
            const auto output = simulation.process (input, devices (derivatives != nullptr));

            if (derivatives != nullptr)
                *derivatives = track (*derivatives) - restingDerivatives;

            return output;
        }

    private:
        template <int Rows>
        using Table = Eigen::Matrix<double, Rows, Network::numParameters, Eigen::RowMajor>;

        auto devices (bool withDerivatives)
        {
            return [this, withDerivatives] (const Eigen::Vector2d& p)
            {
                if (network != nullptr && ! withDerivatives)
                    return network->currents (p);

                const auto response = network != nullptr ? network->respond (p, gradient) : solver (p);
                slope = response.slope;
                return response.currents;
            };
        }

        /** The state equations, differentiated at the last sample. */
        Derivatives track (const Derivatives& input)
        {
            Table<7> variables;
            variables.template topRows<5>() << byState, input, Derivatives::Zero();
            variables.template bottomRows<2>() =
                gradient + (slope * equations.openCircuit).eval().lazyProduct (variables.template topRows<5>());
            byState = equations.nextState.lazyProduct (variables);
            return equations.output.lazyProduct (variables);
        }

        const StateEquations& equations;
        const Network* network;
        ExactSolver solver;
        Eigen::Matrix2d slope;
        Table<2> gradient = Table<2>::Zero();
        Table<3> byState;
        Derivatives restingDerivatives;
        Simulation simulation;
    };

    /** Returns the sum of the squared errors. */
    template <typename Network>
    double play (const Network& network, const Take& take, NormalEquations* equations) const
    {
        std::vector<Tracked<Network>> stages;

        for (auto k = first; k < pedal.size(); ++k)
            stages.emplace_back (pedal[k], k == first ? &network : nullptr);

        typename Tracked<Network>::Derivatives derivatives;
        auto sum = 0.0;

        for (std::size_t n = 0; n < take.signals[first].size(); ++n)
        {
            auto x = take.signals[first][n];
            derivatives.setZero();

            for (auto k = first; k < pedal.size(); ++k)
            {
                derivatives *= take.inputGains[k];
                x = stages[k - first].process (take.inputGains[k] * x, equations != nullptr ? &derivatives : nullptr);

                if (! (std::abs (x) < 100.0))
                    return HUGE_VAL; // this network makes the circuit unstable
            }

            const auto error = x - take.signals.back()[n];
            sum += error * error;

            if (equations != nullptr && n % stride == 0)
                equations->add (error, derivatives);
        }

        return sum;
    }

    const Pedal& pedal;
    const std::vector<Take>& takes;
    std::size_t first;
};
