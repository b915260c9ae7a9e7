#include "Characters/RPGCharacterBase.h"

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Characters/RPGEnhancedInputComponent.h"
#include "Characters/RPGInputConfig.h"
#include "Characters/RPGNativeInputTags.h"
#include "CoreUObject/Replication.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/HitResult.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "EnhancedInput/InputActionValue.h"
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

    VM_FUNCTION(Binder, Input_Move, EFunctionFlags::Protected, "InputActionValue");
    VM_FUNCTION(Binder, Input_Look, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_Attack, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_Jump, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_HeavyAttack, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_Sprint, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_Dodge, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_PauseGame, EFunctionFlags::Protected, "InputActionValue");
    VM_SCRIPT_EVENT(Binder, Input_Interact, EFunctionFlags::Protected, "InputActionValue");
    VM_FUNCTION(Binder, BetterJump, EFunctionFlags::BlueprintCallable | EFunctionFlags::Public, "FallMultiplier",
                "JumpMultiplier");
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

namespace
{
/** An input axis as the handlers read it: a component that is not a number counts as 0. */
float InputAxis(float Value)
{
    return FMath::IsNaN(Value) ? 0.0f : Value;
}
} // namespace

void ARPGCharacterBase::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    URPGEnhancedInputComponent* EnhancedInputComponent = Cast<URPGEnhancedInputComponent>(PlayerInputComponent);
    if (!EnhancedInputComponent)
    {
        return;
    }
    const FRPGNativeInputTags& Tags = FRPGNativeInputTags::Get();
    constexpr ETriggerEvent Triggered = ETriggerEvent::Triggered;
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Move, Triggered, this, &ThisClass::Input_Move);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Look_Mouse, Triggered, this,
                                            &ThisClass::Input_Look);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Look_Stick, Triggered, this,
                                            &ThisClass::Input_Look);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Attack, Triggered, this,
                                            &ThisClass::Input_Attack);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Jump, Triggered, this, &ThisClass::Input_Jump);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_HeavyAttack, Triggered, this,
                                            &ThisClass::Input_HeavyAttack);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Sprint, Triggered, this,
                                            &ThisClass::Input_Sprint);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Dodge, Triggered, this, &ThisClass::Input_Dodge);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Menu_Pause, Triggered, this,
                                            &ThisClass::Input_PauseGame);
    EnhancedInputComponent->BindActionByTag(InputConfig, Tags.InputTag_Interact, Triggered, this,
                                            &ThisClass::Input_Interact);
}

void ARPGCharacterBase::Input_Move(const FInputActionValue& InputActionValue)
{
    if (!Controller || bBlockedMovement)
    {
        return;
    }
    const float X = InputAxis(InputActionValue[0]);
    const float Y = InputAxis(InputActionValue[1]);

    const FRotator Rotation = Controller->GetControlRotation();
    const FRotator Heading(0.0f, Rotation.Yaw, 0.0f);
    if (X != 0.0f)
    {
        AddMovementInput(Heading.RotateVector(FVector::RightVector), X, false);
    }
    if (Y != 0.0f)
    {
        AddMovementInput(Heading.RotateVector(FVector::ForwardVector), Y, false);
    }
}

void ARPGCharacterBase::Input_Look(const FInputActionValue& InputActionValue)
{
    if (!Controller || bIsMainMenuCharacter)
    {
        return;
    }
    const float X = InputAxis(InputActionValue[0]);
    const float Y = InputAxis(InputActionValue[1]);
    const UWorld* World = GetWorld();
    const float DeltaSeconds = World ? World->GetDeltaSeconds() : 0.0f;

    if (X != 0.0f)
    {
        AddControllerYawInput((X * TurnRateGamepad) * DeltaSeconds);
    }
    if (Y != 0.0f)
    {
        AddControllerPitchInput((Y * TurnRateGamepad) * DeltaSeconds);
    }
}

void ARPGCharacterBase::Input_Attack(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_Attack, InputActionValue);
}

void ARPGCharacterBase::Input_Jump(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_Jump, InputActionValue);
}

void ARPGCharacterBase::Input_HeavyAttack(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_HeavyAttack, InputActionValue);
}

void ARPGCharacterBase::Input_Sprint(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_Sprint, InputActionValue);
}

void ARPGCharacterBase::Input_Dodge(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_Dodge, InputActionValue);
}

void ARPGCharacterBase::Input_PauseGame(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_PauseGame, InputActionValue);
}

void ARPGCharacterBase::Input_Interact(const FInputActionValue& InputActionValue)
{
    VM_RAISE_EVENT(Input_Interact, InputActionValue);
}

void ARPGCharacterBase::BetterJump(float FallMultiplier, float JumpMultiplier)
{
    FVector& Velocity = GetCharacterMovement()->Velocity;
    float Multiplier = 0.0f;
    if (Velocity.Z < 0.0f)
    {
        Multiplier = FallMultiplier;
    }
    else if (Velocity.Z > 0.0f)
    {
        Multiplier = JumpMultiplier;
    }
    else
    {
        return;
    }

    const UWorld* World = GetWorld();
    if (!World)
    {
        return;
    }
    const FVector Up = GetActorUpVector();
    const float GravityZ = World->GetGravityZ();
    const float DeltaSeconds = World->GetDeltaSeconds();
    Velocity.X = Velocity.X + ((Up.X * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
    Velocity.Y = Velocity.Y + ((Up.Y * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
    Velocity.Z = Velocity.Z + ((Up.Z * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
}
