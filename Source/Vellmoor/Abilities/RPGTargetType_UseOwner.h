#pragma once

#include "Abilities/RPGTargetType.h"

/** Targets the ability's owner: the targeting character, even when it is null. */
class URPGTargetType_UseOwner : public URPGTargetType
{
    DECLARE_CLASS(URPGTargetType_UseOwner, URPGTargetType)

public:
    explicit URPGTargetType_UseOwner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void GetTargets_Implementation(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                   FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                   TArray<AActor*>& OutActors) const override;
};
