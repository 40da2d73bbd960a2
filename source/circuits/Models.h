#pragma once

#include "RateSet.h"

#include <string_view>

/** The embedded model files, as JSON text. tools/trainer makes them. */
namespace Models
{
PerRate<std::string_view> booster();
PerRate<std::string_view> firstClippingTanh();
PerRate<std::string_view> firstClippingReLU();
PerRate<std::string_view> secondClippingTanh();
PerRate<std::string_view> secondClippingReLU();
} // namespace Models
