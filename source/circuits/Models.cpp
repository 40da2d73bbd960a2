/*
 * Hands out the embedded JSON text of the networks, one table for each circuit and activation. The
 * reset() methods of the booster and the clipping stages pass a table to setUp(), which loads the
 * entry at rates.index, so the position of an entry decides the rate it serves.
 */
#include "Models.h"

#include <ModelData.h>

// Pairs a resource with its length. The view copies nothing and only points into ModelData.
#define MODEL(name) std::string_view (ModelData::name, ModelData::name##Size)

PerRate<std::string_view> Models::booster()
{
    // Same order as RateSet::trainedRates. At 192 kHz choose() gives index 3, the 96 kHz model; at
    // 176.4 kHz, twice 88.2, it gives 2.
    return { MODEL (Tarvo_InputBooster_Kova_44_1kMLP_3x4_leaky_relu_epoch1191_json),
             MODEL (Tarvo_InputBooster_Kova_48k_MLP_3x4_leaky_relu_epoch1051_json),
             MODEL (Tarvo_InputBooster_Kova_88_2k_MLP_3x4_leaky_relu_epoch1071_json),
             MODEL (Tarvo_InputBooster_Kova_96k_MLP_3x4_leaky_relu_epoch1131_json) };
}

PerRate<std::string_view> Models::firstClippingTanh()
{
    // Clipping_1st_Kova::reset() subtracts a separate offset for each of these, so a replaced
    // model needs its entry in tanhOffsets renewed.
    return { MODEL (Tarvo_ClippingStage_1st_Kova_44_1k_MLP_3x8_tanh_epoch531_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_48k_MLP_3x8_tanh_epoch906_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_88_2k_MLP_3x8_tanh_epoch1146_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_96k_MLP_3x8_tanh_epoch1091_json) };
}

PerRate<std::string_view> Models::firstClippingReLU()
{
    // Here a single reluOffset serves all four rates.
    return { MODEL (Tarvo_ClippingStage_1st_Kova_44_1k_MLP_3x8_relu_epoch1096_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_48k_MLP_3x8_relu_epoch681_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_88_2k_MLP_3x8_relu_epoch966_json),
             MODEL (Tarvo_ClippingStage_1st_Kova_96k_MLP_3x8_relu_epoch561_json) };
}

PerRate<std::string_view> Models::secondClippingTanh()
{
    return { MODEL (Tarvo_ClippingStage_2nd_Kova_44_1k_MLP_3x8_tanh_epoch746_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_48k_MLP_3x8_tanh_epoch1116_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_88_2k_MLP_3x8_tanh_epoch1076_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_96k_MLP_3x8_tanh_epoch821_json) };
}

PerRate<std::string_view> Models::secondClippingReLU()
{
    return { MODEL (Tarvo_ClippingStage_2nd_Kova_44_1k_MLP_3x8_relu_epoch961_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_48k_MLP_3x8_relu_epoch1191_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_88_2k_MLP_3x8_relu_epoch1121_json),
             MODEL (Tarvo_ClippingStage_2nd_Kova_96k_MLP_3x8_relu_epoch646_json) };
}
