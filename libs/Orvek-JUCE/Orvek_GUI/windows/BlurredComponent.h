#pragma once

#include "../widgets/Component.h"

#include <CachedBlur.h>

namespace Orvek_JUCE
{
/** A backdrop like frosted glass: a blurred picture under a tint, a shade and two lit edges. */
class BlurredComponent : public Component
{
public:
    enum ColourIds
    {
        overlayColourId = 0x4400400 /**< The tint. It has no default: the owner sets it on the backdrop. */
    };

    /** Takes a picture of what the panel's parent shows within the panel's bounds, and blurs it.
        This is the costly step; painting only copies its result. */
    void captureAreaOf (const juce::Component& panel);

    /** Spreads the shade and the edge lights over a panel of this size. */
    void setGradients (int width, int height);

    void paint (juce::Graphics&) override;

private:
    static constexpr int blurRadius = 50;

    juce::ColourGradient shade, topHighlight, bottomShadow;
    melatonin::CachedBlur blur { blurRadius };
};
} // namespace Orvek_JUCE
