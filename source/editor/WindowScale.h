#pragma once

#include <Orvek_AudioPlugin_Utils.h>

/** The size that the user chose for the window, as a multiple of its size at 100 %. */
inline float getWindowScale (const Orvek_JUCE::GuiResizeManager& guiResizeManager)
{
    return (float) guiResizeManager.percentage * 0.01f;
}
