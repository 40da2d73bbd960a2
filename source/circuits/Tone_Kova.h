#pragma once

#include "StageInterfaces.h"
#include "ToneSchematic.h"

#include <wdf/R.h>

/** The tone stack. Its pot blends the voltages at its two ends, so turning it disturbs no capacitor. */
class Tone_Kova final : public Orvek_WDF::R<float, decltype (ToneSchematic().ports()), ToneSchematic::nodes>,
                        public ToneBase<float>
{
public:
    void reset (float sampleRate) override;
    float processSample (float x) override;

    void prepare (float sampleRate) noexcept override { reset (sampleRate); }
    void setParam (float value) noexcept override { position = value; }
    float processAudio (float sample) noexcept override { return processSample (sample); }

private:
    ToneSchematic parts;
    float position = 0.5f;
};
