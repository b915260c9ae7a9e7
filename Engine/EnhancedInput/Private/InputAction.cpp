#include "EnhancedInput/InputAction.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UInputAction, "/Script/EnhancedInput")

UInputAction::UInputAction(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UInputAction::BindReflection(TClassBinder<UInputAction>& B)
{
    VM_PROPERTY(B, ValueType, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
}
