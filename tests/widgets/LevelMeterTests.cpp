/*
 * Checks a two-channel level meter from the raw levels to the painted bars. The meter is tied to
 * an array of atomics that the tests write to; it notices changes while messages are pumped,
 * converts them to decibels and hands them to paintMeter. Some tests follow that whole path, while
 * others call paintMeter directly with chosen decibels and compare the picture or single pixels.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;
using namespace test;

namespace
{
// Takes the place of the meter's cached image, so that JUCE reports repaints of the whole
// component to it. Returning true lets the repaint go on as usual.
struct RepaintCounter : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidate (const juce::Rectangle<int>&) override { return true; }

    bool invalidateAll() override
    {
        ++count;
        return true;
    }

    int count = 0;
};

struct LevelMeters : testing::Test
{
    /** At 100 by 1100 the bars are 6 wide at 36.8 and 57.2, and run from 863.5 up to 236.5 at 10 pixels a decibel. */
    juce::Image paintBars (float leftDb, float rightDb)
    {
        meter.setSize (100, 1100);
        return draw (100, 1100, [&] (auto& g) { meter.paintMeter (g, leftDb, rightDb); });
    }

    void setColours (juce::Colour background, juce::Colour low, juce::Colour mid, juce::Colour top)
    {
        meter.setColour (LevelMeter::meterBackgroundColourId, background);
        meter.setColour (LevelMeter::meterLowColourId, low);
        meter.setColour (LevelMeter::meterMidColourId, mid);
        meter.setColour (LevelMeter::meterTopColourId, top);
    }

    // The meter is built from this array, so the array has to be declared first.
    std::array<std::atomic<float>, 2> levels {};
    LevelMeter meter { levels };
};
} // namespace

TEST (LevelMeter, ShowsTheLevelsInDecibelsAboveAFloor)
{
    struct Probe : LevelMeter
    {
        using LevelMeter::LevelMeter;
        void paintMeter (juce::Graphics&, const float& left, const float& right) override { shown = { left, right }; }

        std::array<float, 2> shown {};
    };

    // A level of 0.5 gives 20 * log10 (0.5) = -6.02. Zero, negative levels and NaN land on the
    // floor of -60, as does 9.0e-4, which would be about -60.9.
    const std::pair<float, float> cases[] { { 1.0f, 0.0f },   { 0.0f, -60.0f },    { 2.0f, 6.02f },  { -1.0f, -60.0f },
                                            { 0.5f, -6.02f }, { 9.0e-4f, -60.0f }, { 0.1f, -20.0f }, { NAN, -60.0f } };

    std::array<std::atomic<float>, 2> levels { 0.0f, 0.01f };
    Probe meter (levels);
    meter.setSize (10, 10);

    for (const auto& c : cases)
    {
        levels[0] = c.first;
        EXPECT_TRUE (pumpUntil (
            [&]
            {
                // paintMeter runs only when the meter is painted, so each attempt has to render it
                // again.
                render (meter);
                return std::abs (meter.shown[0] - c.second) < 0.01f;
            }))
            << c.first << " shows as " << meter.shown[0];
        EXPECT_NEAR (meter.shown[1], -40.0f, 0.01f);
    }
}

TEST_F (LevelMeters, RepaintOnlyWhenALevelHasChanged)
{
    meter.setSize (10, 10);
    meter.setVisible (true);

    // The meter takes ownership of the counter, so it must not be deleted here.
    auto* repaints = new RepaintCounter;
    meter.setCachedComponentImage (repaints);

    for (auto& level : levels)
    {
        repaints->count = 0;
        level = 0.5f;
        ASSERT_TRUE (pumpUntil ([&] { return repaints->count > 0; }));

        // Messages keep running after the first repaint, so a meter that repaints without a change
        // would raise the count.
        pumpMessages (150);
        EXPECT_EQ (repaints->count, 1);
    }
}

TEST_F (LevelMeters, BarsGrowWithTheLevelAndStopAtTheTop)
{
    const struct
    {
        // With the floor at -60, -27 gives 33 * 10 = 330 pixels. At 12 the bar would be 720 high,
        // but it stops at the full 627.
        float leftDb, rightDb, leftHeight, rightHeight;
    } cases[] { { -60.0f, 0.0f, 0.0f, 600.0f }, { -27.0f, 12.0f, 330.0f, 627.0f } };

    setColours (blue, red, red, red);

    for (const auto& c : cases)
    {
        const auto expected = draw (
            100, 1100,
            [&] (auto& g)
            {
                for (const auto& [x, height] : { std::pair (36.8f, c.leftHeight), std::pair (57.2f, c.rightHeight) })
                {
                    g.setColour (blue);
                    g.fillRoundedRectangle (x, 236.5f, 6.0f, 627.0f, 3.0f);
                    g.setColour (red);
                    g.fillRoundedRectangle (x, 863.5f - height, 6.0f, height, 3.0f);
                }
            });

        EXPECT_TRUE (looksLike (paintBars (c.leftDb, c.rightDb), expected, edgeTolerance)) << c.leftDb;
    }
}

TEST_F (LevelMeters, ColoursRunFromLowThroughMiddleToTop)
{
    setColours (clear, blue, green, red);
    // The middle colour then sits at 863.5 - 0.6 * 627 = 487.3, which is why green is read at 487.
    meter.midColourPosition = 0.6f;
    const auto bars = paintBars (6.0f, 6.0f);

    EXPECT_GT (bars.getPixelAt (40, 860).getBlue(), 245);
    EXPECT_GT (bars.getPixelAt (40, 487).getGreen(), 245);
    EXPECT_GT (bars.getPixelAt (40, 320).getGreen(), 20);
    EXPECT_EQ (bars.getPixelAt (40, 288), red);
}
