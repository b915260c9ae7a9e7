#pragma once

#include "Abilities/RPGGameplayEffectContainer.h"
#include "Abilities/RPGGameplayEffectContainerSpec.h"
#include "Core/Map.h"
#include "GameplayAbilities/ActiveGameplayEffectHandle.h"
#include "GameplayAbilities/GameplayAbility.h"
#include "GameplayTags/GameplayTag.h"

struct FGameplayEventData;

/**
 * The game's base class of abilities; every granted ability is a content subclass. It adds named effect
 * containers and the operations that turn one into targets and effect specs and apply them.
 */
class URPGGameplayAbility : public UGameplayAbility
{
    DECLARE_CLASS(URPGGameplayAbility, UGameplayAbility)

public:
    explicit URPGGameplayAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** One container per tag, filled by content's class defaults. Keys match only identical tags. */
    TMap<FGameplayTag, FRPGGameplayEffectContainer> EffectContainerMap;

    /**
     * Targets chosen by the container's target type, and one effect spec per effect class at
     * OverrideGameplayLevel (-1: the ability's own level). Empty without the owner's game component.
     */
    virtual FRPGGameplayEffectContainerSpec
    MakeEffectContainerSpecFromContainer(const FRPGGameplayEffectContainer& Container,
                                         const FGameplayEventData& EventData, int32 OverrideGameplayLevel = -1);
    /** The spec of the container under ContainerTag; empty when the map has none. */
    virtual FRPGGameplayEffectContainerSpec MakeEffectContainerSpec(FGameplayTag ContainerTag,
                                                                    const FGameplayEventData& EventData,
                                                                    int32 OverrideGameplayLevel = -1);
    /** Applies every effect spec to the whole target data; handles grouped by effect spec, in order. */
    virtual TArray<FActiveGameplayEffectHandle>
    ApplyEffectContainerSpec(const FRPGGameplayEffectContainerSpec& ContainerSpec);
    /** MakeEffectContainerSpec, then ApplyEffectContainerSpec. */
    virtual TArray<FActiveGameplayEffectHandle> ApplyEffectContainer(FGameplayTag ContainerTag,
                                                                     const FGameplayEventData& EventData,
                                                                     int32 OverrideGameplayLevel = -1);

    static void BindReflection(TClassBinder<URPGGameplayAbility>& Binder);
};
