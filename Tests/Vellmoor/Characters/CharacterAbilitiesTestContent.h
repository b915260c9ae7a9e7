#pragma once

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Characters/RPGCharacterBase.h"
#include "GameplayAbilities/GameplayAbility.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "RPGPlayerControllerBase.h"
#include "TestGameplayTags.h"

/** A content character whose ability lists and grant state the tests set and read directly. */
class ATestAbilityHero : public ARPGCharacterBase
{
    DECLARE_CLASS(ATestAbilityHero, ARPGCharacterBase)

public:
    explicit ATestAbilityHero(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    using ARPGCharacterBase::AbilitySystemComponent;
    using ARPGCharacterBase::bAbilitiesInitialized;
    using ARPGCharacterBase::CharacterLevel;
    using ARPGCharacterBase::DefaultSlottedAbilities;
    using ARPGCharacterBase::GameplayAbilities;
    using ARPGCharacterBase::InventorySource;
    using ARPGCharacterBase::PassiveGameplayEffects;
    using ARPGCharacterBase::SlottedAbilities;
};

/** What the controller's script event saw granted for the slot when it ran. */
struct FSlotEventSighting
{
    FRPGItemSlot Slot;
    URPGItem* Item = nullptr;
    /** The source object of the slot's grant at that moment; null when nothing was granted. */
    UObject* GrantedSource = nullptr;
};

/** Content's player controller: on each slot-changed script event, records what its pawn has granted for the slot. */
class ATestAbilityController : public ARPGPlayerControllerBase
{
    DECLARE_CLASS(ATestAbilityController, ARPGPlayerControllerBase)

public:
    explicit ATestAbilityController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FSlotEventSighting> Sightings;

    void HandleSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item);

    static void BindReflection(TClassBinder<ATestAbilityController>& Binder);
};

/** Startup ability: tagged "Ability.Test.Strike", one instance per actor, no activation logic (it stays active). */
class UTestStrikeAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestStrikeAbility, URPGGameplayAbility)

public:
    explicit UTestStrikeAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** A slot's default ability: tagged "Ability.Test.Guard", one instance per actor. */
class UTestGuardAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestGuardAbility, URPGGameplayAbility)

public:
    explicit UTestGuardAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** An item's ability: tagged "Ability.Test.Slash", one instance per actor, replicated. */
class UTestSlashAbility : public URPGGameplayAbility
{
    DECLARE_CLASS(UTestSlashAbility, URPGGameplayAbility)

public:
    explicit UTestSlashAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** An ability of the engine's class, not the game's. */
class UTestPlainEngineAbility : public UGameplayAbility
{
    DECLARE_CLASS(UTestPlainEngineAbility, UGameplayAbility)

public:
    explicit UTestPlainEngineAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Passive effect: infinite, grants "State.Test.Guarded". */
class UTestPassiveEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestPassiveEffect, UGameplayEffect)

public:
    explicit UTestPassiveEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Cooldown of 64 s granting "Cooldown.Test.Slash". */
class UTestLongCooldownEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestLongCooldownEffect, UGameplayEffect)

public:
    explicit UTestLongCooldownEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Cooldown of 63 s granting "Cooldown.Test.Bash". */
class UTestShortCooldownEffect : public UGameplayEffect
{
    DECLARE_CLASS(UTestShortCooldownEffect, UGameplayEffect)

public:
    explicit UTestShortCooldownEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
