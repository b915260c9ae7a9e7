#pragma once

#include "Abilities/RPGGameplayEffectContainerSpec.h"
#include "Core/UnrealString.h"
#include "Engine/GameFramework/BlueprintFunctionLibrary.h"
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"

struct FRPGItemSlot;

/** Static functions content calls from anywhere: effect container specs, item slots, the project version. */
class URPGBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(URPGBlueprintLibrary, UBlueprintFunctionLibrary)

public:
    explicit URPGBlueprintLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** A copy of ContainerSpec with the targets appended; the spec passed in is unchanged. */
    static FRPGGameplayEffectContainerSpec
    AddTargetsToEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec,
                                    const TArray<FHitResult>& HitResults, const TArray<AActor*>& TargetActors);

    /** Applies every effect spec to every target data entry; handles grouped by spec, then by entry. */
    static TArray<FActiveGameplayEffectHandle>
    ApplyExternalEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec);

    static bool DoesEffectContainerSpecHaveEffects(const FRPGGameplayEffectContainerSpec& ContainerSpec);
    static bool DoesEffectContainerSpecHaveTargets(const FRPGGameplayEffectContainerSpec& ContainerSpec);

    static bool EqualEqual_RPGItemSlot(const FRPGItemSlot& A, const FRPGItemSlot& B);
    static bool NotEqual_RPGItemSlot(const FRPGItemSlot& A, const FRPGItemSlot& B);
    static bool IsValidItemSlot(const FRPGItemSlot& ItemSlot);

    /** "ProjectVersion" of the game configuration's project settings; empty when it is not set. */
    static FString GetProjectVersion();

    /** Always false: the program never runs inside an editor. */
    static bool IsInEditor();
    /** Headless: there is no loading screen, so both do nothing. */
    static void PlayLoadingScreen(bool bPlayUntilStopped, float PlayTime);
    static void StopLoadingScreen();

    static void BindReflection(TClassBinder<URPGBlueprintLibrary>& Binder);
};
