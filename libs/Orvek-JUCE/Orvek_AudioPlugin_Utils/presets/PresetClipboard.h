#pragma once

#include "PresetManager.h"

/** The text that carries a preset and its unsaved changes from one instance to another.
    Message thread only. */
namespace Orvek_JUCE::Preset
{
/** Empty while no preset is selected. */
juce::String createClipboardText (const PresetManager&);

/** Takes over the preset, its dirty flag and the sound as one undoable step. Text without a preset
    state loads the default preset first. Other text changes nothing. */
void loadClipboardText (PresetManager&, const juce::String& text);
} // namespace Orvek_JUCE::Preset
