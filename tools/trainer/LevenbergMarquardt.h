#pragma once

#include <Eigen/Dense>

/** The Gauss-Newton view of a sum of squared residuals, gathered a residual at a time. */
class NormalEquations
{
public:
    explicit NormalEquations (Eigen::Index size)
        : curvature (Eigen::MatrixXd::Zero (size, size)),
          gradient (Eigen::VectorXd::Zero (size)),
          pending (size, 128)
    {}

    /** Takes a residual and its derivatives by the parameters. */
    template <typename Row>
    void add (double residual, const Row& derivatives)
    {
        pending.col (numPending) = derivatives.transpose();
        gradient += residual * pending.col (numPending);

        if (++numPending == pending.cols())
            flush();
    }

    void add (NormalEquations& other, double weight)
    {
        other.flush();
        curvature += weight * other.curvature;
        gradient += weight * other.gradient;
    }

    /** Adds the cost weight * |parameters|^2. */
    void addDecay (const Eigen::VectorXd& parameters, double weight)
    {
        curvature.diagonal().array() += weight;
        gradient += weight * parameters;
    }

    /** The change of the parameters. More damping gives a shorter and safer one. */
    Eigen::VectorXd step (double damping)
    {
        flush();
        Eigen::MatrixXd damped = curvature;
        damped.diagonal().array() += damping * (curvature.diagonal().array() + 1.0e-3 * curvature.diagonal().mean());
        return damped.selfadjointView<Eigen::Lower>().llt().solve (-gradient);
    }

private:
    void flush()
    {
        if (numPending > 0)
            curvature.selfadjointView<Eigen::Lower>().rankUpdate (pending.leftCols (numPending));

        numPending = 0;
    }

    Eigen::MatrixXd curvature;
    Eigen::VectorXd gradient;
    Eigen::MatrixXd pending; // residuals join the curvature in batches, which is several times faster
    Eigen::Index numPending = 0;
};

/** Lowers cost (network, equations) by changing the network's parameters, and returns the cost reached.
    The cost function fills the equations whenever they are not null. */
template <typename Network, typename Cost>
double minimise (Network& network, const Cost& cost, int iterations)
{
    auto damping = 1.0e-3, lowest = 0.0;

    for (int iteration = 0; iteration < iterations; ++iteration)
    {
        NormalEquations equations (network.getParameters().size());
        lowest = cost (network, &equations);

        for (auto trial = network;; damping *= 4.0)
        {
            if (damping > 1.0e3)
                return lowest;

            trial.setParameters (network.getParameters() + equations.step (damping));

            if (const auto trialCost = cost (trial, nullptr); trialCost < lowest)
            {
                network = trial;
                lowest = trialCost;
                damping = std::max (damping / 5.0, 1.0e-14);
                break;
            }
        }
    }

    return lowest;
}
