#pragma once

#include "Core/Array.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/SubclassOf.h"
#include "GameplayAbilities/GameplayAbilityActivationInfo.h"
#include "GameplayAbilities/GameplayAbilitySpecHandle.h"

class UGameplayAbility;
class UObject;

/**
 * One granted ability: which ability (its class default object), at which level, bound to which input, granted by
 * which source object, and the instances the ability system made for it. Making a spec from an ability gives it a
 * new handle; GiveAbility keeps it (or makes another when that handle is granted already).
 */
struct FGameplayAbilitySpec
{
    DECLARE_STRUCT(FGameplayAbilitySpec)

public:
    FGameplayAbilitySpec() = default;
    /** A spec of InAbilityClass's default object; an empty class gives a spec without ability (GiveAbility refuses it).
     */
    FGameplayAbilitySpec(TSubclassOf<UGameplayAbility> InAbilityClass, int32 InLevel = 1, int32 InInputID = INDEX_NONE,
                         UObject* InSourceObject = nullptr);
    /** InAbility must be a class default object. */
    FGameplayAbilitySpec(UGameplayAbility* InAbility, int32 InLevel = 1, int32 InInputID = INDEX_NONE,
                         UObject* InSourceObject = nullptr);

    FGameplayAbilitySpecHandle Handle;
    /** The ability's class default object: its definition, and the object a non-instanced ability runs on. */
    UGameplayAbility* Ability = nullptr;
    int32 Level = 1;
    int32 InputID = INDEX_NONE;
    /** What granted the ability (an item, the character); kept alive while the spec is granted. */
    UObject* SourceObject = nullptr;
    /** How many activations of this spec are running. */
    uint8 ActiveCount = 0;
    bool InputPressed = false;
    /** The activation info of the latest activation. */
    FGameplayAbilityActivationInfo ActivationInfo;
    /** Instances of an ability whose replication policy is ReplicateNo. */
    TArray<UGameplayAbility*> NonReplicatedInstances;
    /** Instances of an ability that replicates. */
    TArray<UGameplayAbility*> ReplicatedInstances;

    /** The one instance of an InstancedPerActor ability, or null for other policies. */
    UGameplayAbility* GetPrimaryInstance() const;
    /** Every instance: the replicated ones first, then the others, each in list order. */
    TArray<UGameplayAbility*> GetAbilityInstances() const;
    /** True while at least one activation runs. */
    bool IsActive() const;

    static void BindReflection(TStructBinder<FGameplayAbilitySpec>& B);
};
