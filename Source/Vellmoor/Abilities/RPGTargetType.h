#pragma once

#include "Core/Array.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class AActor;
class ARPGCharacterBase;
struct FGameplayEventData;
struct FHitResult;

/**
 * Decides whom an effect container hits. Target types hold no state: the class default object answers every
 * request. This base type yields no targets; content derives its own and overrides GetTargets.
 */
class URPGTargetType : public UObject
{
    DECLARE_CLASS(URPGTargetType, UObject)

public:
    explicit URPGTargetType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Appends the targets to OutHitResults and OutActors, never clearing them. Raised through the reflection so a
     * content override runs instead of the native body; the arrays travel both ways.
     */
    void GetTargets(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor, FGameplayEventData EventData,
                    TArray<FHitResult>& OutHitResults, TArray<AActor*>& OutActors) const;
    virtual void GetTargets_Implementation(ARPGCharacterBase* TargetingCharacter, AActor* TargetingActor,
                                           FGameplayEventData EventData, TArray<FHitResult>& OutHitResults,
                                           TArray<AActor*>& OutActors) const;

    static void BindReflection(TClassBinder<URPGTargetType>& Binder);
};
