/*
 * Keeps one animation instance for the component and advances it each tick. The instance is built
 * from AnimClass on registration or when the class is set, and TickComponent feeds it the frame
 * time after the parent has ticked.
 */
#include "Engine/Components/SkeletalMeshComponent.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Animation/AnimInstance.h"

IMPLEMENT_CLASS(USkeletalMeshComponent, "/Script/Engine")

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
}

void USkeletalMeshComponent::OnRegister()
{
    Super::OnRegister();
    InitAnim();
}

void USkeletalMeshComponent::InitAnim()
{
    // An existing instance is kept, so registering again does not reset its state, and without a
    // class no instance is made.
    if (!AnimScriptInstance && AnimClass.Get())
    {
        AnimScriptInstance = NewObject<UAnimInstance>(this, AnimClass.Get());
    }
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
    if (AnimScriptInstance)
    {
        AnimScriptInstance->MarkPendingKill();
        // InitAnim builds only when this pointer is null, so it must be cleared or the new class
        // would get no instance. A null NewClass leaves the component without one.
        AnimScriptInstance = nullptr;
    }
    AnimClass = NewClass;
    InitAnim();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (AnimScriptInstance)
    {
        AnimScriptInstance->UpdateAnimation(DeltaTime);
    }
}

void USkeletalMeshComponent::BindReflection(TClassBinder<USkeletalMeshComponent>& B)
{
    VM_PROPERTY(B, AnimClass, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, AnimScriptInstance, EPropertyFlags::Transient);
    VM_FUNCTION(B, GetAnimInstance, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}
