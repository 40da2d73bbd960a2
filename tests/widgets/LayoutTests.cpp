/*
 * Pins down how the layout helpers turn fractions of a size into whole pixels, where being one off
 * would shift a widget.
 */
#include <Pictures.h>

using namespace Orvek_JUCE;

TEST (Layout, CentredFractionTruncatesSizeAndOffset)
{
    // In the second case 804 * 0.8 = 643.2 gives 643, and (804 - 643) / 2 = 80.5 gives 80.
    // Negative offsets go towards zero too: -2.5 becomes -2.
    const struct
    {
        juce::Rectangle<int> area;
        float widthShare, heightShare;
        juce::Rectangle<int> expected;
    } cases[] {
        { { 0, 0, 41, 41 }, 0.5f, 0.5f, { 10, 10, 20, 20 } },
        { { 0, 0, 804, 1005 }, 0.8f, 0.35f, { 80, 327, 643, 351 } },
        { { 7, -9, 562, 30 }, 0.5f, 0.9f, { 147, -8, 281, 27 } },
        { { 0, 0, 10, 100 }, 0.7f, 0.7f, { 1, 15, 7, 70 } }, // 6 by 69 if multiplied in double precision
        { { 0, 0, 10, 10 }, 1.5f, 0.0f, { -2, 5, 15, 0 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (layout::centredFraction (c.area, c.widthShare, c.heightShare), c.expected);
}

TEST (Layout, RoundedFractionSendsHalvesToTheEvenPixel)
{
    EXPECT_EQ (layout::roundedFraction (17, 0.5f), 8);
    EXPECT_EQ (layout::roundedFraction (19, 0.5f), 10);
}
