#pragma once

#include "../widgets/Component.h"

namespace Orvek_JUCE
{
/** A dimmer: it darkens what lies beneath it and keeps the mouse clicks from reaching it. */
class BackGround : public Component
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (colour.withAlpha (juce::jlimit (0.0f, 1.0f, alpha))); }

    /** The colour's own alpha is ignored. Whoever changes either of these repaints. */
    juce::Colour colour = juce::Colours::transparentBlack;
    float alpha = 0.7f;
};
} // namespace Orvek_JUCE
