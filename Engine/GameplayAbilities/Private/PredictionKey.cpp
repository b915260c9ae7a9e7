/*
 * Registers the prediction key struct with the reflection system.
 */
#include "GameplayAbilities/PredictionKey.h"

IMPLEMENT_STRUCT(FPredictionKey, "/Script/GameplayAbilities")
