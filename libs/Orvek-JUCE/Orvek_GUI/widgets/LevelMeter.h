#pragma once

#include "Component.h"

#include <array>
#include <atomic>

namespace Orvek_JUCE
{
/** A stereo bar meter that reads from -60 dB up to about +3 dB. Clicks pass through it. */
class LevelMeter : public Component, private juce::Timer
{
public:
    /** The owner sets these on the meter. */
    enum ColourIds
    {
        meterBackgroundColourId = 0x4400401, /**< The empty bars. */
        meterLowColourId = 0x4400402,        /**< At the bottom. */
        meterMidColourId = 0x4400403,        /**< At midColourPosition. */
        meterTopColourId = 0x4400404         /**< From 0 dB upwards. */
    };

    /** Polls the linear levels, left and right, 30 times a second. Any thread may write them; they
        must outlive the meter. */
    explicit LevelMeter (const std::array<std::atomic<float>, 2>& levelsToShow);
    ~LevelMeter() override;

    void paint (juce::Graphics&) override;

    /** Draws the bars for two levels in dB. */
    virtual void paintMeter (juce::Graphics&, const float& left, const float& right);

    /** From 0 at the bottom of the bars to 1 at their top. */
    float midColourPosition = 0.5f;

private:
    void timerCallback() override;
    juce::ColourGradient createGradient (float bottom, float top) const;

    static constexpr float minDb = -60.0f, maxDb = 6.0f;

    const std::array<std::atomic<float>, 2>& levels;
    float leftDb = minDb, rightDb = minDb;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelMeter)
};
} // namespace Orvek_JUCE
