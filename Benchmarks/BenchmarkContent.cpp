/*
 * Sets up what the benchmarks spawn. The constructors fill in each class's defaults, and the two
 * Bench functions put them to use: SpawnGoblin spawns an ABP_Goblin and hands it to EquipGoblin,
 * which grants the ability and applies the buff through the goblin's ability system component.
 */
#include "BenchmarkContent.h"

#include "Abilities/RPGAttributeSet.h"
#include "BP_Goblin.h"
#include "Characters/RPGCharacterBase.h"
#include "CoreUObject/Registration.h"
#include "Engine/World/World.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"

IMPLEMENT_CONTENT_CLASS(UBenchBuffEffect, "/Game/Benchmarks")
IMPLEMENT_CONTENT_CLASS(UBenchAttackAbility, "/Game/Benchmarks")
IMPLEMENT_CONTENT_CLASS(ABenchWall, "/Game/Benchmarks")

UBenchBuffEffect::UBenchBuffEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    Modifiers.Add(FGameplayModifierInfo(URPGAttributeSet::GetAttackPowerAttribute(), EGameplayModOp::Additive, 1.0f));
}

UBenchAttackAbility::UBenchAttackAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
}

void ABenchWall::BindReflection(TClassBinder<ABenchWall>& B)
{
    VM_PROPERTY(B, Mesh, EPropertyFlags::Instanced);
}

ABenchWall::ABenchWall(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Mesh = CreateDefaultSubobject<UStaticMeshComponent>("Mesh");
    SetRootComponent(Mesh);
}

namespace Bench
{
// Character must be non-null and already have its ability system component, since both are used
// unchecked. Nothing here looks for an earlier call, so a second one grants and applies again.
void EquipGoblin(ARPGCharacterBase* Character)
{
    UAbilitySystemComponent* Abilities = Character->GetAbilitySystemComponent();
    Abilities->GiveAbility(FGameplayAbilitySpec(UBenchAttackAbility::StaticClass(), 1));
    // The class default object serves as the effect's definition, so no effect object is created
    // here per goblin.
    Abilities->ApplyGameplayEffectToSelf(UBenchBuffEffect::StaticClass()->GetDefaultObject<UGameplayEffect>(), 1.0f);
}

ARPGCharacterBase* SpawnGoblin(UWorld* World, const FVector& Location)
{
    ARPGCharacterBase* Goblin = World->SpawnActor<ARPGCharacterBase>(ABP_Goblin::StaticClass(), Location);
    EquipGoblin(Goblin);
    return Goblin;
}
} // namespace Bench
