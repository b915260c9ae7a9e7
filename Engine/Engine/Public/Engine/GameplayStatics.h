#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/BlueprintFunctionLibrary.h"

class AActor;
class APawn;
class ACharacter;
class APlayerController;
template <typename T>
class TClassBinder;

/** Static helpers over the world of a context object (any object that lives in a world). */
class UGameplayStatics : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UGameplayStatics, UBlueprintFunctionLibrary)

public:
    explicit UGameplayStatics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Empties OutActors, then fills it with every live actor of ActorClass (or a subclass) in the context's world,
     * in the world's spawn order. Stays empty for a null class or a context outside a world.
     */
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                    TArray<AActor*>& OutActors);
    /** The PlayerIndex-th player controller of the context's world (in spawn order), or null. */
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    /** The pawn of that player controller, or null. */
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
    static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
    /** Seconds of play in the context's world, or 0 outside a world. */
    static float GetTimeSeconds(const UObject* WorldContextObject);

    static void BindReflection(TClassBinder<UGameplayStatics>& Binder);
};
