#pragma once

// Header-only audio building blocks: wave digital filters, small neural networks and a doubler.
// They need Eigen and nlohmann json, and no JUCE.

#include "dsp/Doubler.h"
#include "nn/Perceptron.h"
#include "wdf/Elements.h"
#include "wdf/R.h"
#include "wdf/R_NN.h"
