/*
 * Registers the input component class with the game's package; construction only forwards to the
 * parent class.
 */
#include "Characters/RPGEnhancedInputComponent.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGEnhancedInputComponent, VELLMOOR_PACKAGE)

URPGEnhancedInputComponent::URPGEnhancedInputComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
