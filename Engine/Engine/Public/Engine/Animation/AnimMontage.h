#pragma once

#include "Core/Array.h"
#include "Engine/Animation/CompositeSection.h"
#include "Engine/Assets/DataAsset.h"

/**
 * An animation played on demand over the mesh's animation (UAnimInstance::Montage_Play). Headless: it is only a
 * timeline, SequenceLength seconds long at play rate 1, which starts to blend out BlendOutTime seconds before
 * its end.
 */
class UAnimMontage : public UDataAsset
{
    DECLARE_CLASS(UAnimMontage, UDataAsset)

public:
    explicit UAnimMontage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Seconds at play rate 1; a montage of 0 or less does not play. */
    float SequenceLength = 0.0f;
    /** Seconds; when this montage interrupts others, they blend out over this time. */
    float BlendInTime = 0.25f;
    /** Seconds of blending out at the end, and when stopped without a time of its own. */
    float BlendOutTime = 0.25f;
    /** Sections in timeline order; not reflected. */
    TArray<FCompositeSection> CompositeSections;

    float GetPlayLength() const { return SequenceLength; }
    float GetDefaultBlendInTime() const { return BlendInTime; }
    float GetDefaultBlendOutTime() const { return BlendOutTime; }
    /** The index of the section named SectionName, or INDEX_NONE. */
    int32 GetSectionIndex(FName SectionName) const;

    static void BindReflection(TClassBinder<UAnimMontage>& Binder);
};
