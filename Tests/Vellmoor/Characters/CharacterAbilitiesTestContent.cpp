/*
 * Supplies the characters, controller, abilities and effects that the ability tests use in place
 * of real game content, all registered under "/Game/Tests". The constructors just set policies,
 * durations and tags on their objects. The one piece of behaviour is in the controller:
 * BindReflection routes the slot-changed event to HandleSlotChanged, which looks up what the pawn
 * holds for that slot and appends a record to Sightings, so a test can later check what was
 * granted at the moment of the event.
 */
#include "CharacterAbilitiesTestContent.h"

#include "CoreUObject/Registration.h"
#include "GameplayAbilities/AbilitySystemComponent.h"

ATestAbilityHero::ATestAbilityHero(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
IMPLEMENT_CONTENT_CLASS(ATestAbilityHero, "/Game/Tests")

ATestAbilityController::ATestAbilityController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Appends one record per call, even when the lookup fails, so the length and order of Sightings
// match the events received.
void ATestAbilityController::HandleSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item)
{
    // GrantedSource starts as null and stays so if any step of the lookup below finds nothing.
    FSlotEventSighting Sighting{ItemSlot, Item, nullptr};
    // Cast gives null for a missing pawn as well as for a pawn of another class, and both end in a
    // record without a source.
    ATestAbilityHero* Hero = Cast<ATestAbilityHero>(GetPawn());
    const FGameplayAbilitySpecHandle* Handle = Hero ? Hero->SlottedAbilities.Find(ItemSlot) : nullptr;
    // A slot can hold a handle whose spec is no longer found, so the handle and the spec are
    // checked separately.
    if (const FGameplayAbilitySpec* Spec =
            Handle ? Hero->AbilitySystemComponent->FindAbilitySpecFromHandle(*Handle) : nullptr)
    {
        // The pointer is copied now, so a later change to the grant does not alter the record.
        Sighting.GrantedSource = Spec->SourceObject;
    }
    Sightings.Add(Sighting);
}

void ATestAbilityController::BindReflection(TClassBinder<ATestAbilityController>& Binder)
{
    // Without this override the event would not reach HandleSlotChanged and Sightings would stay
    // empty.
    Binder.Override(&ThisClass::SlottedItemChanged, &ThisClass::HandleSlotChanged);
}
IMPLEMENT_CONTENT_CLASS(ATestAbilityController, "/Game/Tests")

UTestStrikeAbility::UTestStrikeAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(TestTag("Ability.Test.Strike"));
}
IMPLEMENT_CONTENT_CLASS(UTestStrikeAbility, "/Game/Tests")

UTestGuardAbility::UTestGuardAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    AbilityTags.AddTag(TestTag("Ability.Test.Guard"));
}
IMPLEMENT_CONTENT_CLASS(UTestGuardAbility, "/Game/Tests")

UTestSlashAbility::UTestSlashAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
    // Of the four abilities here, this is the one that sets a replication policy.
    ReplicationPolicy = EGameplayAbilityReplicationPolicy::ReplicateYes;
    AbilityTags.AddTag(TestTag("Ability.Test.Slash"));
}
IMPLEMENT_CONTENT_CLASS(UTestSlashAbility, "/Game/Tests")

UTestPlainEngineAbility::UTestPlainEngineAbility(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // No tag is added here, unlike in the other three abilities.
    InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;
}
IMPLEMENT_CONTENT_CLASS(UTestPlainEngineAbility, "/Game/Tests")

UTestPassiveEffect::UTestPassiveEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    // An infinite effect lasts until it is removed, so its tag does not expire during a test.
    DurationPolicy = EGameplayEffectDurationType::Infinite;
    InheritableOwnedTagsContainer.AddTag(TestTag("State.Test.Guarded"));
}
IMPLEMENT_CONTENT_CLASS(UTestPassiveEffect, "/Game/Tests")

UTestLongCooldownEffect::UTestLongCooldownEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::HasDuration;
    // One second longer than UTestShortCooldownEffect, so a test can tell from the duration which
    // of the two cooldowns it is seeing.
    DurationMagnitude = FScalableFloat(64.0f);
    InheritableOwnedTagsContainer.AddTag(TestTag("Cooldown.Test.Slash"));
}
IMPLEMENT_CONTENT_CLASS(UTestLongCooldownEffect, "/Game/Tests")

UTestShortCooldownEffect::UTestShortCooldownEffect(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    DurationPolicy = EGameplayEffectDurationType::HasDuration;
    DurationMagnitude = FScalableFloat(63.0f);
    InheritableOwnedTagsContainer.AddTag(TestTag("Cooldown.Test.Bash"));
}
IMPLEMENT_CONTENT_CLASS(UTestShortCooldownEffect, "/Game/Tests")
