#include "LevelMeter.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>

namespace Orvek_JUCE
{
LevelMeter::LevelMeter (const std::array<std::atomic<float>, 2>& levelsToShow) : levels (levelsToShow)
{
    setInterceptsMouseClicks (false, false);
    startTimerHz (30);
}

LevelMeter::~LevelMeter()
{
    stopTimer();
}

void LevelMeter::timerCallback()
{
    const auto previousLeftDb = std::exchange (leftDb, juce::Decibels::gainToDecibels (levels[0].load(), minDb));
    const auto previousRightDb = std::exchange (rightDb, juce::Decibels::gainToDecibels (levels[1].load(), minDb));

    if (leftDb != previousLeftDb || rightDb != previousRightDb)
        repaint();
}

void LevelMeter::paint (juce::Graphics& g)
{
    paintMeter (g, leftDb, rightDb);
}

void LevelMeter::paintMeter (juce::Graphics& g, const float& left, const float& right)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto area = bounds.reduced (0.2f * bounds.getWidth(), 0.2f * bounds.getHeight());
    const auto half = area.getWidth() / 2.0f;
    const auto bar = area.withSizeKeepingCentre (0.2f * half, 0.95f * area.getHeight());
    const auto cornerSize = bar.getWidth() / 2.0f;
    const auto gradient = createGradient (bar.getBottom(), bar.getY());

    const auto drawBar = [&] (float x, float levelDb)
    {
        auto track = bar.withX (x);
        g.setColour (findColour (meterBackgroundColourId));
        g.fillRoundedRectangle (track, cornerSize);

        const auto height = (levelDb - minDb) * area.getHeight() / (maxDb - minDb);
        g.setGradientFill (gradient);
        g.fillRoundedRectangle (track.removeFromBottom (height), cornerSize);
    };

    drawBar (area.getX() + 0.56f * half, left);
    drawBar (area.getX() + 1.24f * half, right);
}

juce::ColourGradient LevelMeter::createGradient (float bottom, float top) const
{
    constexpr auto zeroDbPosition = -minDb / (maxDb - minDb);
    const auto topColour = findColour (meterTopColourId);

    auto gradient = juce::ColourGradient::vertical (findColour (meterLowColourId), bottom, topColour, top);
    gradient.addColour (zeroDbPosition, topColour);
    gradient.addColour (midColourPosition, findColour (meterMidColourId));
    return gradient;
}
} // namespace Orvek_JUCE
