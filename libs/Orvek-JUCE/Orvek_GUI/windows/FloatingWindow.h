#pragma once

#include "../widgets/TextButton.h"
#include "BackGround.h"
#include "BlurredComponent.h"
#include "ComponentList.h"

#include <juce_animation/juce_animation.h>

namespace Orvek_JUCE
{
/** A dialog inside the editor, which fades in over a blurred picture of what it covers.

    The owner adds it as a hidden child and gives the backdrop and the buttons their colours. To open
    it, call prepareToShow() and then windowOpenOrClose (true); it centres itself in its parent.
    "Cancel" closes it, and a subclass gives "Save" its action. */
class FloatingWindow : public Component
{
public:
    /** The list must outlive the window. */
    explicit FloatingWindow (ComponentList* listToDisable);

    /** Fills in the content and blocks the component list. */
    virtual void prepareToShow() = 0;

    /** Fits the backdrop's gradients to the window. A subclass calls this from paint(). */
    virtual void drawBlurredComponent (juce::Graphics&);

    /** Starts the fade, or restarts it, at the next display refresh. A closing window takes no more
        input, and the end of its fade hides it and unblocks the component list. */
    virtual void windowOpenOrClose (bool shouldOpen);

    BlurredComponent backdrop;
    TextButton saveButton { "Save", buttonInset }, cancelButton { "Cancel", buttonInset };

    /** Darkens the rest of the editor while the window is open. Not owned; may stay null. */
    BackGround* dimmer = nullptr;

    ComponentList* const componentsToDisable;

protected:
    /** Puts the backdrop behind everything and the two buttons in the bottom fifth. */
    void layOutBackdropAndButtons();

private:
    static constexpr float buttonInset = 0.8f;

    juce::Animator createFade();
    void fadeStarted();
    void fadeAdvanced (float progress);
    void fadeEnded();

    bool isOpening = false;
    juce::Animator fadeInAnimator = createFade();
    juce::VBlankAnimatorUpdater animatorUpdater { this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FloatingWindow)
};
} // namespace Orvek_JUCE
