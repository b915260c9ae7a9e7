#include "Characters/RPGCharacterBase.h"

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Characters/RPGInputConfig.h"
#include "CoreUObject/Replication.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/HitResult.h"
#include "Engine/PlayerController.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(ARPGCharacterBase, VELLMOOR_PACKAGE)

ARPGCharacterBase::ARPGCharacterBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    AbilitySystemComponent = CreateDefaultSubobject<URPGAbilitySystemComponent>(TEXT("AbilitySystemComponent"));
    AbilitySystemComponent->SetIsReplicated(true);
    AttributeSet = CreateDefaultSubobject<URPGAttributeSet>(TEXT("AttributeSet"));

    // The root has not been placed yet, so this is the world origin for every character.
    InitialLocation = GetActorLocation();
}

void ARPGCharacterBase::BindReflection(TClassBinder<ARPGCharacterBase>& Binder)
{
    Binder.Interface<IAbilitySystemInterface>();
    Binder.Interface<IGenericTeamAgentInterface>();

    VM_PROPERTY(Binder, bIsMainMenuCharacter, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, InputConfig, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(Binder, TurnRateGamepad, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(Binder, bBlockedMovement, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, bIsPlayer, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, CharacterLevel,
                EPropertyFlags::EditAnywhere | EPropertyFlags::Replicated | EPropertyFlags::Protected);
    constexpr EPropertyFlags EditableReadOnly =
        EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess | EPropertyFlags::Protected;
    VM_PROPERTY(Binder, GameplayAbilities, EditableReadOnly);
    VM_PROPERTY(Binder, DefaultSlottedAbilities, EditableReadOnly);
    VM_PROPERTY(Binder, PassiveGameplayEffects,
                EPropertyFlags::EditDefaultsOnly | EPropertyFlags::BlueprintReadOnlyAccess | EPropertyFlags::Protected);
    VM_PROPERTY(Binder, AbilitySystemComponent, EPropertyFlags::Instanced | EPropertyFlags::Protected);
    VM_PROPERTY(Binder, AttributeSet, EPropertyFlags::Instanced | EPropertyFlags::Protected);
    VM_PROPERTY(Binder, InventorySource, EPropertyFlags::Protected);
    VM_PROPERTY(Binder, bAbilitiesInitialized, EPropertyFlags::Protected);
    VM_PROPERTY(Binder, SlottedAbilities,
                EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess | EPropertyFlags::Protected);

    constexpr EFunctionFlags Getter = EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure |
                                      EFunctionFlags::Virtual | EFunctionFlags::Public;
    VM_FUNCTION(Binder, GetHealth, Getter);
    VM_FUNCTION(Binder, GetMaxHealth, Getter);
    VM_FUNCTION(Binder, GetMana, Getter);
    VM_FUNCTION(Binder, GetMaxMana, Getter);
    VM_FUNCTION(Binder, GetMoveSpeed, Getter);
    VM_FUNCTION(Binder, GetCharacterLevel, Getter);

    VM_SCRIPT_EVENT(Binder, OnDamaged, EFunctionFlags::Protected, "DamageAmount", "HitInfo", "DamageTags",
                    "InstigatorCharacter", "DamageCauser");
    VM_SCRIPT_EVENT(Binder, OnHealthChanged, EFunctionFlags::Protected, "DeltaValue", "EventTags");
    VM_SCRIPT_EVENT(Binder, OnManaChanged, EFunctionFlags::Protected, "DeltaValue", "EventTags");
    VM_SCRIPT_EVENT(Binder, OnMoveSpeedChanged, EFunctionFlags::Protected, "DeltaValue", "EventTags");
}

float ARPGCharacterBase::GetHealth() const
{
    return AttributeSet ? AttributeSet->Health.GetCurrentValue() : 1.0f;
}

float ARPGCharacterBase::GetMaxHealth() const
{
    return AttributeSet ? AttributeSet->MaxHealth.GetCurrentValue() : 0.0f;
}

float ARPGCharacterBase::GetMana() const
{
    return AttributeSet ? AttributeSet->Mana.GetCurrentValue() : 0.0f;
}

float ARPGCharacterBase::GetMaxMana() const
{
    return AttributeSet ? AttributeSet->MaxMana.GetCurrentValue() : 0.0f;
}

float ARPGCharacterBase::GetMoveSpeed() const
{
    return AttributeSet ? AttributeSet->MoveSpeed.GetCurrentValue() : 0.0f;
}

int32 ARPGCharacterBase::GetCharacterLevel() const
{
    return CharacterLevel;
}

void ARPGCharacterBase::NotifyDamaged(float DamageAmount, const FHitResult& HitInfo,
                                      const FGameplayTagContainer& DamageTags, ARPGCharacterBase* InstigatorCharacter,
                                      AActor* DamageCauser)
{
    OnDamaged(DamageAmount, HitInfo, DamageTags, InstigatorCharacter, DamageCauser);
}

void ARPGCharacterBase::NotifyHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    if (bAbilitiesInitialized)
    {
        OnHealthChanged(DeltaValue, EventTags);
    }
}

void ARPGCharacterBase::NotifyManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    if (bAbilitiesInitialized)
    {
        OnManaChanged(DeltaValue, EventTags);
    }
}

void ARPGCharacterBase::NotifyMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    GetCharacterMovement()->MaxWalkSpeed = GetMoveSpeed();
    if (bAbilitiesInitialized)
    {
        OnMoveSpeedChanged(DeltaValue, EventTags);
    }
}

void ARPGCharacterBase::OnDamaged(float DamageAmount, const FHitResult& HitInfo,
                                  const FGameplayTagContainer& DamageTags, ARPGCharacterBase* InstigatorCharacter,
                                  AActor* DamageCauser)
{
    VM_RAISE_EVENT(OnDamaged, DamageAmount, HitInfo, DamageTags, InstigatorCharacter, DamageCauser);
}

void ARPGCharacterBase::OnHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    VM_RAISE_EVENT(OnHealthChanged, DeltaValue, EventTags);
}

void ARPGCharacterBase::OnManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    VM_RAISE_EVENT(OnManaChanged, DeltaValue, EventTags);
}

void ARPGCharacterBase::OnMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags)
{
    VM_RAISE_EVENT(OnMoveSpeedChanged, DeltaValue, EventTags);
}

void ARPGCharacterBase::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(ARPGCharacterBase, CharacterLevel);
}

UAbilitySystemComponent* ARPGCharacterBase::GetAbilitySystemComponent() const
{
    return AbilitySystemComponent;
}

FGenericTeamId ARPGCharacterBase::GetGenericTeamId() const
{
    return Cast<APlayerController>(Controller) ? FGenericTeamId(0) : FGenericTeamId(1);
}
