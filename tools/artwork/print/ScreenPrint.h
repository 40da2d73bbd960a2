#pragma once

#include "Layout.h"
#include "Pen.h"

/** Everything that is printed on a pedal's face, with `name` in large letters. */
InkMap screenPrint (const std::string& name, const layout::LowerPart&);
