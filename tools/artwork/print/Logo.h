#pragma once

#include "render/Image.h"

/** The product's name for the tool bar, light on a transparent ground. */
Image logo();
