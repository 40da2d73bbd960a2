#pragma once

/** What every stage of the pedal offers. prepare() may allocate, and must come first. */
template <typename T>
class StageBase
{
public:
    virtual void prepare (T sampleRate) noexcept = 0;
    virtual T processAudio (T sample) noexcept = 0;

protected:
    ~StageBase() = default;
};

template <typename T>
class InputboosterBase : public StageBase<T>
{
public:
    /** Sets the gain that follows the booster. */
    virtual void setParam (T value) noexcept = 0;

protected:
    ~InputboosterBase() = default;
};

template <typename T>
class ClippingstageBase : public StageBase<T>
{
public:
    /** Moves a stage that prepare() has left at rest under silence to its rest under a constant input,
        and returns what it puts out there. */
    virtual T restOn (T input) noexcept = 0;

protected:
    ~ClippingstageBase() = default;
};

template <typename T>
class ToneBase : public StageBase<T>
{
public:
    /** Sets the tone knob, from 0 (dark) to 1 (bright). */
    virtual void setParam (T value) noexcept = 0;

protected:
    ~ToneBase() = default;
};
