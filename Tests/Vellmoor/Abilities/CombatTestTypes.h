#pragma once

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGAttributeSet.h"
#include "Characters/RPGCharacterBase.h"
#include "Engine/Collision/HitResult.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayTags/GameplayTagContainer.h"

#include <ostream>

/** One script event a combatant received, with the values its handler saw. */
struct FCombatEvent
{
    /** "OnDamaged", "OnHealthChanged", "OnManaChanged" or "OnMoveSpeedChanged". */
    FString Name;
    /** DamageAmount for OnDamaged, DeltaValue for the others. */
    float Value = 0.0f;
    /** DamageTags or EventTags. */
    FGameplayTagContainer Tags;
    /** OnDamaged only. */
    FHitResult HitInfo;
    ARPGCharacterBase* InstigatorCharacter = nullptr;
    AActor* DamageCauser = nullptr;
    /** GetHealth, GetMana and the movement's MaxWalkSpeed while the handler ran. */
    float HealthSeen = 0.0f;
    float ManaSeen = 0.0f;
    float MaxWalkSpeedSeen = 0.0f;
};

/** The part of an event most checks compare: its name and value. */
struct FEventSummary
{
    FString Name;
    float Value = 0.0f;

    bool operator==(const FEventSummary& Other) const { return Name == Other.Name && Value == Other.Value; }
};

inline void PrintTo(const FEventSummary& Event, std::ostream* Stream)
{
    *Stream << Event.Name.ToStdString() << "(" << Event.Value << ")";
}

/**
 * A content combatant: implements the four script events of the character base and records each call. The
 * accessors stand in for the granting of abilities, which sets bAbilitiesInitialized in the game.
 */
class ATestCombatant : public ARPGCharacterBase
{
    DECLARE_CLASS(ATestCombatant, ARPGCharacterBase)

public:
    explicit ATestCombatant(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FCombatEvent> Events;

    /** Names and values of Events, in order. */
    TArray<FEventSummary> Summary() const;

    void SetAbilitiesInitialized(bool bInitialized) { bAbilitiesInitialized = bInitialized ? 1 : 0; }
    int32 GetAbilitiesInitialized() const { return bAbilitiesInitialized; }
    /** Startup abilities, default slotted abilities, slotted grants and passive effects, all together. */
    int32 CountAbilityEntries() const
    {
        return GameplayAbilities.Num() + DefaultSlottedAbilities.Num() + SlottedAbilities.Num() +
               PassiveGameplayEffects.Num();
    }
    bool HasInventorySource() const { return InventorySource.GetObject() != nullptr; }
    URPGAttributeSet* GetAttributeSet() const { return AttributeSet; }
    /** Leaves the character without its attribute set (the component keeps the set it found). */
    void ForgetAttributeSet() { AttributeSet = nullptr; }

    void HandleDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                       ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser);
    void HandleHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    void HandleManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    void HandleMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags);

    static void BindReflection(TClassBinder<ATestCombatant>& Binder);

private:
    void Record(const char* Name, float Value, const FGameplayTagContainer& Tags);
};

/** A native subclass of the content combatant whose MoveSpeed getter reports twice the attribute. */
class ATestSwiftCombatant : public ATestCombatant
{
    DECLARE_CLASS(ATestSwiftCombatant, ATestCombatant)

public:
    explicit ATestSwiftCombatant(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    float GetMoveSpeed() const override;
};

/** An actor with an ability system component and the game's attribute set, but not a character. */
class ATestTrapActor : public AActor, public IAbilitySystemInterface
{
    DECLARE_CLASS(ATestTrapActor, AActor)

public:
    explicit ATestTrapActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    URPGAbilitySystemComponent* AbilitySystemComponent = nullptr;
    URPGAttributeSet* AttributeSet = nullptr;

    UAbilitySystemComponent* GetAbilitySystemComponent() const override;

    static void BindReflection(TClassBinder<ATestTrapActor>& Binder);
};

/** Declares an instant content effect; its constructor (in the source) fills the definition. */
#define DECLARE_TEST_EFFECT(TClass)                                                                                    \
    class TClass : public UGameplayEffect                                                                              \
    {                                                                                                                  \
        DECLARE_CLASS(TClass, UGameplayEffect)                                                                         \
    public:                                                                                                            \
        explicit TClass(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());                      \
    };

// The game's damage effects: instant, executing the damage formula, tagged "Test.Damage".

/** Damage comes from the attacker's Damage attribute alone. */
DECLARE_TEST_EFFECT(UTestDamageEffect)
/** The effect scopes an additive 20 to the Damage capture, as a weapon's damage effect does. */
DECLARE_TEST_EFFECT(UTestWeaponDamageEffect)

// Instant effects with one modifier and no execution.

DECLARE_TEST_EFFECT(UTestDamage30Effect)            // Damage + 30
DECLARE_TEST_EFFECT(UTestDamageMinus5Effect)        // Damage + -5
DECLARE_TEST_EFFECT(UTestDamage0Effect)             // Damage + 0
DECLARE_TEST_EFFECT(UTestHeal40Effect)              // Health + 40
DECLARE_TEST_EFFECT(UTestHealthTimes2Effect)        // Health x 2
DECLARE_TEST_EFFECT(UTestHealthOverride150Effect)   // Health = 150
DECLARE_TEST_EFFECT(UTestHealthMinus500Effect)      // Health + -500
DECLARE_TEST_EFFECT(UTestHealthTimesNaNEffect)      // Health x not-a-number
DECLARE_TEST_EFFECT(UTestMana30Effect)              // Mana + 30
DECLARE_TEST_EFFECT(UTestManaOverride500Effect)     // Mana = 500
DECLARE_TEST_EFFECT(UTestMoveSpeed399Effect)        // MoveSpeed + 399
DECLARE_TEST_EFFECT(UTestMoveSpeedTimes3Effect)     // MoveSpeed x 3
DECLARE_TEST_EFFECT(UTestMoveSpeedMinus50Effect)    // MoveSpeed + -50
DECLARE_TEST_EFFECT(UTestAttackPower5Effect)        // AttackPower + 5
DECLARE_TEST_EFFECT(UTestDefensePower5Effect)       // DefensePower + 5
DECLARE_TEST_EFFECT(UTestMaxHealth100Effect)        // MaxHealth + 100
DECLARE_TEST_EFFECT(UTestMaxHealthOverride10Effect) // MaxHealth = 10
DECLARE_TEST_EFFECT(UTestMaxMana100Effect)          // MaxMana + 100
/** Infinite: MaxHealth x 2 while active. */
DECLARE_TEST_EFFECT(UTestMaxHealthDoubledBuff)

/** A tag the tests use, registered on first use. */
FGameplayTag CombatTag(const char* Name);
