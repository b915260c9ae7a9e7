/*
 * Looks up a montage's sections by name and exposes its length and blend times to reflection.
 */
#include "Engine/Animation/AnimMontage.h"

#include "CoreUObject/Registration.h"

UAnimMontage::UAnimMontage(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

int32 UAnimMontage::GetSectionIndex(FName SectionName) const
{
    // The first section with the name wins; with no match the result is INDEX_NONE, on which
    // Montage_JumpToSection leaves the position alone.
    return CompositeSections.IndexOfByPredicate([SectionName](const FCompositeSection& Section)
                                                { return Section.SectionName == SectionName; });
}

void UAnimMontage::BindReflection(TClassBinder<UAnimMontage>& B)
{
    VM_PROPERTY(B, SequenceLength, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, BlendInTime, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, BlendOutTime, EPropertyFlags::EditDefaultsOnly);
    VM_FUNCTION(B, GetPlayLength, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
}

IMPLEMENT_CLASS(UAnimMontage, "/Script/Engine")
