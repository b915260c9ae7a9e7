/*
 * Registers the blueprint function library class and passes construction straight to its parent.
 */
#include "Engine/GameFramework/BlueprintFunctionLibrary.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UBlueprintFunctionLibrary, "/Script/Engine")

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
