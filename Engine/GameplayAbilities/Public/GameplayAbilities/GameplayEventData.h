#pragma once

#include "CoreUObject/MulticastDelegate.h"
#include "CoreUObject/Registration.h"
#include "GameplayAbilities/GameplayAbilityTargetDataHandle.h"
#include "GameplayAbilities/GameplayEffectContextHandle.h"
#include "GameplayTags/GameplayTagContainer.h"

class AActor;
class UObject;

/** The payload of a gameplay event (UAbilitySystemComponent::HandleGameplayEvent). */
struct FGameplayEventData
{
    DECLARE_STRUCT(FGameplayEventData)

public:
    FGameplayEventData() = default;

    /** The event's tag; HandleGameplayEvent passes the tag separately, so this may be empty. */
    FGameplayTag EventTag;
    const AActor* Instigator = nullptr;
    const AActor* Target = nullptr;
    const UObject* OptionalObject = nullptr;
    const UObject* OptionalObject2 = nullptr;
    /** Context of the effect that caused the event, if any; its hit is what hit-based targeting reads. */
    FGameplayEffectContextHandle ContextHandle;
    FGameplayTagContainer InstigatorTags;
    FGameplayTagContainer TargetTags;
    float EventMagnitude = 0.0f;
    FGameplayAbilityTargetDataHandle TargetData;

    static void BindReflection(TStructBinder<FGameplayEventData>& B);
};

/** Listeners of one event tag (exact match): called with the payload. */
DECLARE_MULTICAST_DELEGATE_OneParam(FGameplayEventMulticastDelegate, const FGameplayEventData*);
/** Listeners of a tag filter: called with the event's tag and the payload. */
DECLARE_MULTICAST_DELEGATE_TwoParams(FGameplayEventTagMulticastDelegate, FGameplayTag, const FGameplayEventData*);
