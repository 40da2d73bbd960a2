#pragma once

#include <Eigen/Core>

#include <array>
#include <bit>

namespace Orvek_Maths
{
/** Like matrix * vector, for a vector that is zero outside the indices in the array `Columns`.

    It is a lazy sum of scaled columns: at our sizes Eigen's general product costs more to set up than to
    run. Summing in pairs keeps the chain of dependent additions short, which sets the pace in a feedback loop. */
template <auto Columns, std::size_t First = 0, std::size_t Count = Columns.size(), typename Matrix, typename Vector>
EIGEN_ALWAYS_INLINE auto sparseProduct (const Matrix& matrix, const Vector& vector)
{
    constexpr auto half = std::bit_ceil (Count) / 2;

    if constexpr (Count == 1)
        return matrix.col (Columns[First]) * vector[Columns[First]];
    else
        return sparseProduct<Columns, First, half> (matrix, vector)
               + sparseProduct<Columns, First + half, Count - half> (matrix, vector);
}

template <int... Indices>
constexpr auto toArray (std::integer_sequence<int, Indices...>)
{
    return std::array { Indices... };
}

/** The same for a vector without known zeros. */
template <typename Matrix, typename Vector>
EIGEN_ALWAYS_INLINE auto product (const Matrix& matrix, const Vector& vector)
{
    return sparseProduct<toArray (std::make_integer_sequence<int, Matrix::ColsAtCompileTime>())> (matrix, vector);
}
} // namespace Orvek_Maths
