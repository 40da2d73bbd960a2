/*
 * Offers the functions that a network layer can apply to its weighted sums, each working on the
 * whole fixed-size vector at once.
 */
#pragma once

#include <Eigen/Core>

namespace Orvek_NNX
{
/** Transforms the N outputs of a layer in place. */
template <typename T, int N>
class ActivationBase
{
public:
    virtual void activation (Eigen::Vector<T, N>& values) = 0;

protected:
    ~ActivationBase() = default;
};

template <typename T, int N>
class None final : public ActivationBase<T, N>
{
public:
    void activation (Eigen::Vector<T, N>&) override {}
};

template <typename T, int N>
class ReLU final : public ActivationBase<T, N>
{
public:
    void activation (Eigen::Vector<T, N>& values) override { values = values.cwiseMax (T (0)); }
};

template <typename T, int N>
class Leaky_ReLU final : public ActivationBase<T, N>
{
public:
    // For -2 the larger of -2 and -0.02 is -0.02, and for 3 it is 3. A slope above 1 would make
    // the maximum pick the wrong side.
    void activation (Eigen::Vector<T, N>& values) override { values = values.cwiseMax (slope * values); }

    T slope = T (0.01); ///< for negative values; at most 1
};

template <typename T, int N>
class Tanh final : public ActivationBase<T, N>
{
public:
    void activation (Eigen::Vector<T, N>& values) override { values = values.array().tanh(); }
};
} // namespace Orvek_NNX
