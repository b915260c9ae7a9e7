#include "Characters/RPGInputConfig.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGInputConfig, VELLMOOR_PACKAGE)

URPGInputConfig::URPGInputConfig(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}
