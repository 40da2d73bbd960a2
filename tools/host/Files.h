#pragma once

#include <juce_graphics/juce_graphics.h>

#include "Clip.h"

/** The files that the host reads and writes. Each function throws a Failure that names the file. */
namespace host
{
/** Reads a mono or stereo WAV file. */
Clip readWav (const juce::File&);

/** Writes 32-bit floats, so that a level above full scale is not clipped. */
void writeWav (const juce::File&, const Clip&);

void writePng (const juce::File&, const juce::Image&);
} // namespace host
