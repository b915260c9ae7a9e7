#pragma once

#include "CoreUObject/EnumReflection.h"
#include "GameplayAbilities/GameplayAttribute.h"

/** Whose attribute a capture reads: the effect's source (the instigator) or its target. */
enum class EGameplayEffectAttributeCaptureSource : uint8
{
    Source,
    Target,
};
DECLARE_ENUM(EGameplayEffectAttributeCaptureSource)

/**
 * An attribute an execution needs: which attribute, of the source or of the target, and whether a source value is
 * taken once when the effect spec is made (snapshot) or read when the effect executes.
 */
struct FGameplayEffectAttributeCaptureDefinition
{
    DECLARE_STRUCT(FGameplayEffectAttributeCaptureDefinition)

public:
    FGameplayEffectAttributeCaptureDefinition() = default;
    FGameplayEffectAttributeCaptureDefinition(const FGameplayAttribute& InAttribute,
                                              EGameplayEffectAttributeCaptureSource InSource, bool bInSnapshot)
        : AttributeToCapture(InAttribute)
        , AttributeSource(InSource)
        , bSnapshot(bInSnapshot)
    {
    }

    FGameplayAttribute AttributeToCapture;
    EGameplayEffectAttributeCaptureSource AttributeSource = EGameplayEffectAttributeCaptureSource::Source;
    bool bSnapshot = false;

    bool operator==(const FGameplayEffectAttributeCaptureDefinition& Other) const
    {
        return AttributeToCapture == Other.AttributeToCapture && AttributeSource == Other.AttributeSource &&
               bSnapshot == Other.bSnapshot;
    }
    bool operator!=(const FGameplayEffectAttributeCaptureDefinition& Other) const { return !(*this == Other); }
    friend uint32 GetTypeHash(const FGameplayEffectAttributeCaptureDefinition& Value)
    {
        return HashCombine(HashCombine(GetTypeHash(Value.AttributeToCapture), GetTypeHash(Value.AttributeSource)),
                           GetTypeHash(Value.bSnapshot));
    }

    FString ToSimpleString() const;

    static void BindReflection(TStructBinder<FGameplayEffectAttributeCaptureDefinition>& B);
};
