/*
 * Checks that CachedBlur keeps plain pictures plain, turns a sharp edge into a Gaussian slope
 * across and down, and blurs again only for a new picture. blur() makes a new object for each
 * call, so no cached result carries over. The caching test keeps one object instead.
 */
#include <Pictures.h>

#include <CachedBlur.h>

using namespace test;

namespace
{
juce::Image blur (const juce::Image& image, int radius)
{
    melatonin::CachedBlur cachedBlur (radius);
    cachedBlur.update (image);
    return cachedBlur.getBlurredImage();
}
} // namespace

TEST (CachedBlur, KeepsAPlainPicturePlainUpToItsEdges)
{
    for (const auto format : { juce::Image::ARGB, juce::Image::RGB, juce::Image::SingleChannel })
    {
        for (const auto size : { juce::Point (200, 120), juce::Point (7, 3), juce::Point (1, 1) })
        {
            // The conversion comes first, so that the expected picture has lost the same channels
            // as the blurred one.
            const auto plain = plainImage (size.x, size.y, juce::Colour (0xc0336699)).convertedToFormat (format);
            EXPECT_TRUE (looksLike (blur (plain, 50), plain)) << size.toString() << " in format " << format;
        }
    }
}

TEST (CachedBlur, SpreadsAnEdgeLikeAGaussianInBothDirections)
{
    constexpr int radius = 50, edge = 100;
    constexpr auto deviation = 17.2;

    auto corner = plainImage (2 * edge + 30, 2 * edge, juce::Colours::black);
    // Red fills the lower right from 100, 100. The bottom row and column 200 each cross one edge
    // and stay more than a radius away from the other.
    corner.clear ({ edge, edge, edge + 30, edge }, red);
    const auto blurred = blur (corner, radius);

    for (int i = 0; i < 2 * edge; ++i)
    {
        // The 0.5 refers to pixel centres: 99 and 100 lie evenly about the edge, at about 124.5
        // and 130.5.
        const auto expected = 127.5 * std::erfc ((edge - 0.5 - i) / (deviation * std::sqrt (2.0)));
        // Outside the radius the picture must be flat: at 49 the curve gives 0.42, so only 0
        // passes.
        const auto tolerance = std::abs (i - edge) > radius ? 0.5 : 3.0;

        EXPECT_NEAR (blurred.getPixelAt (i, 2 * edge - 1).getRed(), expected, tolerance) << "x " << i;
        EXPECT_NEAR (blurred.getPixelAt (2 * edge, i).getRed(), expected, tolerance) << "y " << i;
        EXPECT_EQ (blurred.getPixelAt (i, i).getARGB() & 0xff00ffff, 0xff000000) << "another channel at " << i;
    }
}

TEST (CachedBlur, BlursEachPictureOnceAndLeavesItUntouched)
{
    melatonin::CachedBlur cachedBlur (5);
    EXPECT_TRUE (cachedBlur.getBlurredImage().isNull());

    const auto picture = noiseImage (20, 20);
    cachedBlur.update (picture);
    const auto first = cachedBlur.getBlurredImage();
    EXPECT_TRUE (looksLike (picture, noiseImage (20, 20)));

    cachedBlur.update (picture);
    // For images, == asks whether they share their pixel data, so a second blur with equal pixels
    // would fail.
    EXPECT_TRUE (cachedBlur.getBlurredImage() == first);

    cachedBlur.update (plainImage (20, 20, blue));
    EXPECT_TRUE (looksLike (cachedBlur.getBlurredImage(), plainImage (20, 20, blue)));

    cachedBlur.update ({});
    EXPECT_TRUE (cachedBlur.getBlurredImage().isNull());
}
