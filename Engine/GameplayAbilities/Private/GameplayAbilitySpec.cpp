/*
 * Describes one grant of an ability: its default object, level, input and source, the instances
 * made for it and the count of its activations. The constructors here give each spec a newly
 * generated handle, by which the component finds it again.
 */
#include "GameplayAbilities/GameplayAbilitySpec.h"

#include "GameplayAbilities/GameplayAbility.h"

FGameplayAbilitySpec::FGameplayAbilitySpec(TSubclassOf<UGameplayAbility> InAbilityClass, int32 InLevel, int32 InInputID,
                                           UObject* InSourceObject)
    : FGameplayAbilitySpec(InAbilityClass.GetDefaultObject(), InLevel, InInputID, InSourceObject)
{
}

FGameplayAbilitySpec::FGameplayAbilitySpec(UGameplayAbility* InAbility, int32 InLevel, int32 InInputID,
                                           UObject* InSourceObject)
    : Ability(InAbility)
    , Level(InLevel)
    , InputID(InInputID)
    , SourceObject(InSourceObject)
{
    // A null ability passes and gives a spec that never counts as active. The name is read only
    // when the check fails, and the pointer is not null then.
    checkf(!InAbility || InAbility->HasAnyFlags(RF_ClassDefaultObject),
           "an ability spec is made from the ability's class default object; pass the class (or "
           "GetDefaultObject()) instead of the instance %s",
           *InAbility->GetName());
    Handle.GenerateNewHandle();
}

UGameplayAbility* FGameplayAbilitySpec::GetPrimaryInstance() const
{
    // Only an ability instanced per actor has one instance that stands for the grant; under the
    // other policies the caller gets null.
    if (!Ability || Ability->GetInstancingPolicy() != EGameplayAbilityInstancingPolicy::InstancedPerActor)
    {
        return nullptr;
    }
    if (NonReplicatedInstances.Num() > 0)
    {
        return NonReplicatedInstances[0];
    }
    return ReplicatedInstances.Num() > 0 ? ReplicatedInstances[0] : nullptr;
}

TArray<UGameplayAbility*> FGameplayAbilitySpec::GetAbilityInstances() const
{
    // The result is a separate array, so a caller can walk it while instances are added to or
    // removed from the spec.
    TArray<UGameplayAbility*> Instances = ReplicatedInstances;
    Instances.Append(NonReplicatedInstances);
    return Instances;
}

bool FGameplayAbilitySpec::IsActive() const
{
    // PreActivate raises the count on the spec, so this also works for a non-instanced ability,
    // which has no active flag of its own.
    return Ability != nullptr && ActiveCount > 0;
}

void FGameplayAbilitySpec::BindReflection(TStructBinder<FGameplayAbilitySpec>& B)
{
    VM_STRUCT_PROPERTY(B, Handle, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Ability, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Level, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, InputID, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, SourceObject, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, ActiveCount, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, InputPressed, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, ActivationInfo, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, NonReplicatedInstances, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, ReplicatedInstances, EPropertyFlags::None);
}

IMPLEMENT_STRUCT(FGameplayAbilitySpec, "/Script/GameplayAbilities")
