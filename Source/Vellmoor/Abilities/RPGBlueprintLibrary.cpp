/*
 * Offers content a set of stateless helpers for effect container specs, item slots and project
 * information. Targets have to be in a container before it is applied, because
 * ApplyExternalEffectContainerSpec works only with the specs and target data the container already
 * holds. Every helper is reachable from script through its entry in BindReflection, so a new one
 * needs an entry there too.
 */
#include "Abilities/RPGBlueprintLibrary.h"

#include "Core/Config.h"
#include "CoreUObject/Registration.h"
#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "RPGItemSlot.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGBlueprintLibrary, VELLMOOR_PACKAGE)

URPGBlueprintLibrary::URPGBlueprintLibrary(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGBlueprintLibrary::BindReflection(TClassBinder<URPGBlueprintLibrary>& Binder)
{
    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    // Pure functions are evaluated wherever their result is needed, without an execution step of
    // their own, so the flag belongs only on helpers that change nothing.
    constexpr EFunctionFlags Pure = Callable | EFunctionFlags::BlueprintPure;
    // The names label the parameters for script and follow the order of the C++ signature.
    VM_STATIC_FUNCTION(Binder, AddTargetsToEffectContainerSpec, Callable, "ContainerSpec", "HitResults",
                       "TargetActors");
    VM_STATIC_FUNCTION(Binder, ApplyExternalEffectContainerSpec, Callable, "ContainerSpec");
    VM_STATIC_FUNCTION(Binder, DoesEffectContainerSpecHaveEffects, Pure, "ContainerSpec");
    VM_STATIC_FUNCTION(Binder, DoesEffectContainerSpecHaveTargets, Pure, "ContainerSpec");
    VM_STATIC_FUNCTION(Binder, EqualEqual_RPGItemSlot, Pure, "A", "B");
    VM_STATIC_FUNCTION(Binder, GetProjectVersion, Pure);
    VM_STATIC_FUNCTION(Binder, IsInEditor, Pure);
    VM_STATIC_FUNCTION(Binder, IsValidItemSlot, Pure, "ItemSlot");
    VM_STATIC_FUNCTION(Binder, NotEqual_RPGItemSlot, Pure, "A", "B");
    VM_STATIC_FUNCTION(Binder, PlayLoadingScreen, Callable, "bPlayUntilStopped", "PlayTime");
    VM_STATIC_FUNCTION(Binder, StopLoadingScreen, Callable);
}

FRPGGameplayEffectContainerSpec
URPGBlueprintLibrary::AddTargetsToEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec,
                                                      const TArray<FHitResult>& HitResults,
                                                      const TArray<AActor*>& TargetActors)
{
    FRPGGameplayEffectContainerSpec NewSpec = ContainerSpec;
    NewSpec.AppendTargets(HitResults, TargetActors);
    return NewSpec;
}

TArray<FActiveGameplayEffectHandle>
URPGBlueprintLibrary::ApplyExternalEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec)
{
    TArray<FActiveGameplayEffectHandle> AllEffects;
    for (const FGameplayEffectSpecHandle& SpecHandle : ContainerSpec.TargetGameplayEffectSpecs)
    {
        // An invalid handle has no spec to dereference. Skipping it lets the remaining specs
        // apply, and it leaves no gap or placeholder in the result.
        if (!SpecHandle.IsValid())
        {
            continue;
        }
        for (const TSharedPtr<FGameplayAbilityTargetData>& Entry : ContainerSpec.TargetData.Data)
        {
            // An entry without data names no targets; nothing this module builds holds one.
            if (Entry.IsValid())
            {
                // One entry may cover several actors and so return several handles, hence Append.
                // Two valid specs and three entries make six of these calls; with no specs or no
                // entries the result is empty.
                AllEffects.Append(Entry->ApplyGameplayEffectSpec(*SpecHandle.Data.Get()));
            }
        }
    }
    return AllEffects;
}

bool URPGBlueprintLibrary::DoesEffectContainerSpecHaveEffects(const FRPGGameplayEffectContainerSpec& ContainerSpec)
{
    return ContainerSpec.HasEffectSpecs();
}

bool URPGBlueprintLibrary::DoesEffectContainerSpecHaveTargets(const FRPGGameplayEffectContainerSpec& ContainerSpec)
{
    return ContainerSpec.HasTargetData();
}

bool URPGBlueprintLibrary::EqualEqual_RPGItemSlot(const FRPGItemSlot& A, const FRPGItemSlot& B)
{
    return A == B;
}

bool URPGBlueprintLibrary::NotEqual_RPGItemSlot(const FRPGItemSlot& A, const FRPGItemSlot& B)
{
    return A != B;
}

bool URPGBlueprintLibrary::IsValidItemSlot(const FRPGItemSlot& ItemSlot)
{
    return ItemSlot.IsValid();
}

FString URPGBlueprintLibrary::GetProjectVersion()
{
    FString ProjectVersion;
    // Needs GConfig to exist, so it cannot be called before the configuration is set up. The value
    // is looked up on each call and not cached.
    GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", ProjectVersion, GGameIni);
    return ProjectVersion;
}

bool URPGBlueprintLibrary::IsInEditor()
{
    return false;
}

// Both functions stay bound above, so content that calls them still finds them.
void URPGBlueprintLibrary::PlayLoadingScreen(bool, float) {}

void URPGBlueprintLibrary::StopLoadingScreen() {}
