#pragma once

#include "Abilities/RPGTargetType.h"

/** Targets what the triggering event carries: the hit of its effect context, else its target actor. */
class URPGTargetType_UseEventData : public URPGTargetType
{
    DECLARE_CLASS(URPGTargetType_UseEventData, URPGTargetType)

public:
    explicit URPGTargetType_UseEventData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void GetTargets_Implementation(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                   FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                   TArray<AActor*>& OutActors) const override;
};
