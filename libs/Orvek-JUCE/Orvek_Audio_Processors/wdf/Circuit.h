#pragma once

/** For a circuit's sample function: inlines all that it calls, so that the waves stay in registers. */
#if defined(__GNUC__)
#define ORVEK_FLATTEN [[gnu::flatten]]
#else
#define ORVEK_FLATTEN
#endif

namespace Orvek_WDF
{
/** A whole circuit. Its root and its elements point at each other, so it stays where it was built. */
template <typename T>
class Circuit
{
public:
    Circuit() = default;
    Circuit (const Circuit&) = delete;
    Circuit& operator= (const Circuit&) = delete;

    /** Sets the circuit up for a rate. May allocate; must run before the first sample. */
    virtual void reset (T sampleRate) = 0;

    /** Allocates nothing. */
    virtual T processSample (T x) = 0;

protected:
    ~Circuit() = default;
};
} // namespace Orvek_WDF
