/*
 * Connects the ability system, the inventory and player input to one character. PossessedBy takes
 * the controller as inventory source, subscribes to its events and calls GrantStartupAbilities,
 * which gives abilities, passive effects and slot abilities. Later inventory events reach
 * RefreshSlottedAbilities, which clears outdated slots and then fills empty ones.
 * bAbilitiesInitialized is the shared switch: it prevents a double grant and holds back attribute
 * events until the grant is done. SetCharacterLevel revokes and grants again, since a spec carries
 * the level it was built with.
 */
#include "Characters/RPGCharacterBase.h"

#include "Abilities/RPGAbilitySystemComponent.h"
#include "Abilities/RPGAttributeSet.h"
#include "Abilities/RPGGameplayAbility.h"
#include "Characters/RPGEnhancedInputComponent.h"
#include "Characters/RPGInputConfig.h"
#include "Characters/RPGNativeInputTags.h"
#include "CoreUObject/Replication.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/GameFramework/Controller.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/World/World.h"
#include "EnhancedInput/InputActionValue.h"
#include "GameplayAbilities/GameplayEffect.h"
#include "GameplayAbilities/GameplayEffectQuery.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "Items/RPGItem.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(ARPGCharacterBase, VELLMOOR_PACKAGE)

ARPGCharacterBase::ARPGCharacterBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    AbilitySystemComponent = CreateDefaultSubobject<URPGAbilitySystemComponent>(TEXT("AbilitySystemComponent"));
    // Replication of the component is what brings abilities and effects granted on the server to
    // clients.
    AbilitySystemComponent->SetIsReplicated(true);
    AttributeSet = CreateDefaultSubobject<URPGAttributeSet>(TEXT("AttributeSet"));

    // The root has not been placed yet, so this is the world origin for every character.
    InitialLocation = GetActorLocation();
}

// Functions registered with VM_SCRIPT_EVENT have a C++ body that just raises the event for
// content, while those under VM_FUNCTION have native behaviour. The trailing strings name the
// parameters in declaration order, so a changed signature needs its names changed here as well.
void ARPGCharacterBase::BindReflection(TClassBinder<ARPGCharacterBase>& Binder)
{
    Binder.Interface<IAbilitySystemInterface>();
    Binder.Interface<IGenericTeamAgentInterface>();

    VM_PROPERTY(Binder, bIsMainMenuCharacter, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, InputConfig, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(Binder, TurnRateGamepad, EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess);
    VM_PROPERTY(Binder, bBlockedMovement, EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, bIsPlayer, EPropertyFlags::BlueprintReadWrite);
    // The Replicated flag goes together with the DOREPLIFETIME line in GetLifetimeReplicatedProps;
    // replication needs both.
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

    constexpr EFunctionFlags Callable = EFunctionFlags::BlueprintCallable | EFunctionFlags::Public;
    VM_FUNCTION(Binder, SetCharacterLevel, Callable | EFunctionFlags::Virtual, "NewLevel");
    VM_FUNCTION(Binder, ActivateAbilitiesWithItemSlot, Callable, "ItemSlot", "bAllowRemoteActivation");
    VM_FUNCTION(Binder, GetActiveAbilitiesWithItemSlot, Callable, "ItemSlot", "ActiveAbilities");
    VM_FUNCTION(Binder, ActivateAbilitiesWithTags, Callable, "AbilityTags", "bAllowRemoteActivation");
    VM_FUNCTION(Binder, GetActiveAbilitiesWithTags, Callable, "AbilityTags", "ActiveAbilities");
    VM_FUNCTION(Binder, GetCooldownRemainingForTag, Callable, "CooldownTags", "TimeRemaining", "CooldownDuration");
}

// The fallback without an attribute set is 1, not 0 as in the other attribute getters, so such a
// character does not count as dead to code that compares health with 0.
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

// Unlike the attribute notifications below, damage is forwarded even while bAbilitiesInitialized
// is 0.
void ARPGCharacterBase::NotifyDamaged(float DamageAmount, const FHitResult& HitInfo,
                                      const FGameplayTagContainer& DamageTags, ARPGCharacterBase* InstigatorCharacter,
                                      AActor* DamageCauser)
{
    OnDamaged(DamageAmount, HitInfo, DamageTags, InstigatorCharacter, DamageCauser);
}

// Stays silent until GrantStartupAbilities has finished, so the changes made by passive effects
// during the grant do not look like gameplay to content. During a revoke the flag is still set, so
// changes caused by removing those effects are reported. NotifyManaChanged follows the same rule.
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
    // Done before the flag test: a speed set by a passive effect during the startup grant must
    // reach the movement component even though content is not told.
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
    // The macro takes the function's own name, which has to match the event registered in
    // BindReflection.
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

// The team follows the current controller, not bIsPlayer: a player controller gives 0, while an AI
// controller or no controller gives 1. The answer can therefore change with possession.
FGenericTeamId ARPGCharacterBase::GetGenericTeamId() const
{
    return Cast<APlayerController>(Controller) ? FGenericTeamId(0) : FGenericTeamId(1);
}

namespace
{
/** An input axis as the handlers read it: a component that is not a number counts as 0. */
float InputAxis(float Value)
{
    // Needed because NaN compares unequal to 0: it would pass the callers' zero tests and spread
    // into the movement input or the control rotation.
    return FMath::IsNaN(Value) ? 0.0f : Value;
}
} // namespace

// Ties gameplay tags to handlers, with InputConfig supplying the input action for a tag. If the
// component is of another class, nothing is bound. Triggered fires again on each update while an
// action's trigger holds, so a held stick keeps calling its handler.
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
    // Mouse and stick share one handler, so both get the same turn rate and frame-time scaling.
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

// Turns a two-axis input into movement relative to the view: the first axis moves sideways, the
// second forward. Nothing happens without a controller, which supplies the heading, or while
// bBlockedMovement is set.
void ARPGCharacterBase::Input_Move(const FInputActionValue& InputActionValue)
{
    if (!Controller || bBlockedMovement)
    {
        return;
    }
    const float X = InputAxis(InputActionValue[0]);
    const float Y = InputAxis(InputActionValue[1]);

    const FRotator Rotation = Controller->GetControlRotation();
    // Pitch and roll are dropped so that looking up or down neither tilts nor shortens the
    // movement. With a yaw of 90, forward input pushes along +Y and right input along -X, whatever
    // the pitch.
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

// Turns the controller's view at a rate based on TurnRateGamepad. Main menu characters ignore it,
// but bBlockedMovement does not matter here, so a character held in place can still look around.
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
        // Scaling by frame time makes the turn independent of the frame rate: input 0.5 at rate 50
        // over 0.02 seconds adds 0.5, and two frames of 0.01 seconds add 0.25 each.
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

// Reshapes a jump by adding extra gravity straight to the movement component's velocity.
// FallMultiplier applies while descending and JumpMultiplier while rising. One call covers one
// frame's time, so the effect lasts only as long as the caller repeats it each frame.
void ARPGCharacterBase::BetterJump(float FallMultiplier, float JumpMultiplier)
{
    // A reference, so the sums below change the component's velocity directly.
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
        // With no vertical speed, as when standing on the ground, there is no phase to choose and
        // the velocity stays untouched.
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
    // One is subtracted because the movement component applies normal gravity itself. With gravity
    // -980, an upright character, multiplier 2.5 and 0.01 seconds, Z changes by -980 * 1.5 * 0.01
    // = -14.7. A multiplier of 1 adds nothing, and one below 1 weakens gravity.
    Velocity.X = Velocity.X + ((Up.X * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
    Velocity.Y = Velocity.Y + ((Up.Y * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
    Velocity.Z = Velocity.Z + ((Up.Z * GravityZ) * (Multiplier - 1.0f)) * DeltaSeconds;
}

void ARPGCharacterBase::PossessedBy(AController* NewController)
{
    Super::PossessedBy(NewController);

    // Set before the grant below, because CollectSlottedAbilitySpecs reads the inventory through
    // it. A controller that lacks the inventory interface fails HasInventorySource, leaving the
    // character with its default slotted abilities.
    InventorySource = NewController;
    if (HasInventorySource())
    {
        // The handles are kept so that UnPossessed can remove exactly these subscriptions. An
        // event that arrives before the grant has finished is ignored by RefreshSlottedAbilities.
        SlotChangedHandle =
            InventorySource->GetNativeSlotChangedEvent().AddUObject(this, &ThisClass::OnItemSlotChanged);
        InventoryLoadedHandle =
            InventorySource->GetNativeInventoryLoadedEvent().AddUObject(this, &ThisClass::RefreshSlottedAbilities);
    }

    if (AbilitySystemComponent)
    {
        // The character is both owner and avatar. This must precede the grant, since abilities and
        // effects rely on the actor info being set.
        AbilitySystemComponent->InitAbilityActorInfo(this, this);
        GrantStartupAbilities();
    }
}

// Ends the subscriptions while InventorySource still points at the old controller; clearing it
// first would leave no way to reach the events. Granted abilities are not revoked and
// bAbilitiesInitialized stays set, so possessing the character again does not repeat the startup
// grant.
void ARPGCharacterBase::UnPossessed()
{
    if (HasInventorySource())
    {
        if (SlotChangedHandle.IsValid())
        {
            InventorySource->GetNativeSlotChangedEvent().Remove(SlotChangedHandle);
            SlotChangedHandle.Reset();
        }
        FNativeInventoryLoadedEvent& InventoryLoadedEvent = InventorySource->GetNativeInventoryLoadedEvent();
        if (InventoryLoadedHandle.IsValid())
        {
            InventoryLoadedEvent.Remove(InventoryLoadedHandle);
        }
        InventoryLoadedHandle.Reset();
    }
    InventorySource = nullptr;
}

void ARPGCharacterBase::OnRep_Controller()
{
    Super::OnRep_Controller();
    if (AbilitySystemComponent)
    {
        // The ability system caches the controller in its actor info, so a client must rebuild
        // that cache when the replicated controller changes.
        AbilitySystemComponent->RefreshAbilityActorInfo();
    }
}

bool ARPGCharacterBase::HasInventorySource() const
{
    // Both halves are tested: an object that does not implement the interface has an object
    // pointer but no interface pointer.
    return InventorySource.GetObject() && InventorySource.GetInterface();
}

// The slot and item are ignored, as a refresh compares the whole slot map anyway.
void ARPGCharacterBase::OnItemSlotChanged(FRPGItemSlot, URPGItem*)
{
    RefreshSlottedAbilities();
}

// Gives the startup abilities, the passive effects and the slotted abilities at the current level.
// It runs with authority alone and does nothing once bAbilitiesInitialized is set, so repeated
// calls are harmless until RevokeStartupAbilities resets the flag.
void ARPGCharacterBase::GrantStartupAbilities()
{
    if (GetLocalRole() != ROLE_Authority || bAbilitiesInitialized || !AbilitySystemComponent)
    {
        return;
    }

    for (const TSubclassOf<URPGGameplayAbility>& StartupAbility : GameplayAbilities)
    {
        if (StartupAbility)
        {
            // Passing this character as source object marks the spec as a startup grant;
            // RevokeStartupAbilities looks for that mark. INDEX_NONE means no input is bound to
            // the ability.
            AbilitySystemComponent->GiveAbility(
                FGameplayAbilitySpec(StartupAbility.Get(), GetCharacterLevel(), INDEX_NONE, this));
        }
    }

    for (const TSubclassOf<UGameplayEffect>& PassiveEffect : PassiveGameplayEffects)
    {
        FGameplayEffectContextHandle Context = AbilitySystemComponent->MakeEffectContext();
        if (Context.IsValid())
        {
            // The source object is what the effect query in RevokeStartupAbilities matches, so
            // without it a passive effect would survive a level change and be applied a second
            // time.
            Context.AddSourceObject(this);
        }
        const FGameplayEffectSpecHandle Spec =
            AbilitySystemComponent->MakeOutgoingSpec(PassiveEffect, static_cast<float>(GetCharacterLevel()), Context);
        if (Spec.IsValid())
        {
            // The empty prediction key marks the application as not predicted by a client.
            AbilitySystemComponent->ApplyGameplayEffectSpecToTarget(*Spec.Data, AbilitySystemComponent,
                                                                    FPredictionKey());
        }
    }

    // Called directly because RefreshSlottedAbilities would return while the flag is still 0.
    GrantSlottedAbilities();
    // Set last, so attribute changes made by the passive effects above raise no content events.
    bAbilitiesInitialized = 1;
}

// Undoes GrantStartupAbilities under the matching conditions: authority, an ability system and a
// finished grant. CharacterLevel is left alone, so the caller can change it before granting again.
void ARPGCharacterBase::RevokeStartupAbilities()
{
    if (GetLocalRole() != ROLE_Authority || !bAbilitiesInitialized || !AbilitySystemComponent)
    {
        return;
    }

    TArray<FGameplayAbilitySpecHandle> AbilitiesToRemove;
    for (const FGameplayAbilitySpec& Spec : AbilitySystemComponent->GetActivatableAbilities())
    {
        // Abilities from items carry the item as source and are passed over here;
        // RevokeSlottedAbilities clears them below.
        if (Spec.SourceObject != this || !Spec.Ability)
        {
            continue;
        }
        const UClass* AbilityClass = Spec.Ability->GetClass();
        for (const TSubclassOf<URPGGameplayAbility>& StartupAbility : GameplayAbilities)
        {
            if (StartupAbility && StartupAbility.Get() == AbilityClass)
            {
                AbilitiesToRemove.Add(Spec.Handle);
                break;
            }
        }
    }
    // Cleared in a second pass: clearing changes the list being walked.
    for (const FGameplayAbilitySpecHandle& Handle : AbilitiesToRemove)
    {
        AbilitySystemComponent->ClearAbility(Handle);
    }

    FGameplayEffectQuery Query;
    // Matches by source object, so other active effects that name this character as their source
    // are removed along with the passive ones. The -1 removes whole stacks.
    Query.EffectSource = this;
    AbilitySystemComponent->RemoveActiveEffects(Query, -1);

    // Some slot abilities may already be gone, if a default slotted class is also listed in
    // GameplayAbilities. RevokeSlottedAbilities copes by resetting the handle without clearing
    // anything.
    RevokeSlottedAbilities(true);
    bAbilitiesInitialized = 0;
}

// Works out which ability each slot should hold, without granting anything. Defaults go in first
// and inventory items second, so an item with an ability replaces the default for its slot, while
// an empty slot or an item without one keeps the default.
void ARPGCharacterBase::CollectSlottedAbilitySpecs(TMap<FRPGItemSlot, FGameplayAbilitySpec>& SlottedAbilitySpecs)
{
    for (const auto& Pair : DefaultSlottedAbilities)
    {
        if (Pair.Value)
        {
            SlottedAbilitySpecs.Add(Pair.Key,
                                    FGameplayAbilitySpec(Pair.Value.Get(), GetCharacterLevel(), INDEX_NONE, this));
        }
    }

    if (!HasInventorySource())
    {
        return;
    }
    static const FName WeaponTypeName("Weapon");
    for (const auto& Pair : InventorySource->GetItemSlotMap())
    {
        int32 AbilityLevel = GetCharacterLevel();
        URPGItem* SlottedItem = Pair.Value;
        if (!SlottedItem)
        {
            continue;
        }
        // Weapons use their own level, other items the character's: at character level 5, a weapon
        // with AbilityLevel 2 grants its ability at 2 and a potion at 5.
        if (SlottedItem->ItemType.GetName() == WeaponTypeName)
        {
            AbilityLevel = SlottedItem->AbilityLevel;
        }
        if (SlottedItem->GrantedAbility)
        {
            // The item is the source object, so swapping it for another item with the same ability
            // still counts as a change in RevokeSlottedAbilities.
            SlottedAbilitySpecs.Add(Pair.Key, FGameplayAbilitySpec(SlottedItem->GrantedAbility.Get(), AbilityLevel,
                                                                   INDEX_NONE, SlottedItem));
        }
    }
}

// Fills slots that have no valid handle and leaves the others as they are, so outdated grants must
// be revoked beforehand. Callers have already checked AbilitySystemComponent.
void ARPGCharacterBase::GrantSlottedAbilities()
{
    TMap<FRPGItemSlot, FGameplayAbilitySpec> SlottedAbilitySpecs;
    CollectSlottedAbilitySpecs(SlottedAbilitySpecs);

    for (const auto& Pair : SlottedAbilitySpecs)
    {
        // A reference into the map, so the handle assigned below is remembered for later
        // activation and revocation.
        FGameplayAbilitySpecHandle& SpecHandle = SlottedAbilities.FindOrAdd(Pair.Key);
        if (!SpecHandle.IsValid())
        {
            SpecHandle = AbilitySystemComponent->GiveAbility(Pair.Value);
        }
    }
}

// With bRemoveAll, clears every slot; otherwise clears those whose ability no longer matches what
// CollectSlottedAbilitySpecs asks for. Slot keys stay in the map with an invalid handle, so the
// map keeps its shape during the walk and GrantSlottedAbilities can refill it.
void ARPGCharacterBase::RevokeSlottedAbilities(bool bRemoveAll)
{
    TMap<FRPGItemSlot, FGameplayAbilitySpec> SlottedAbilitySpecs;
    if (!bRemoveAll)
    {
        CollectSlottedAbilitySpecs(SlottedAbilitySpecs);
    }

    for (auto& Pair : SlottedAbilities)
    {
        FGameplayAbilitySpecHandle& SpecHandle = Pair.Value;
        const FGameplayAbilitySpec* FoundSpec = AbilitySystemComponent->FindAbilitySpecFromHandle(SpecHandle);
        // A handle whose spec no longer exists is reset too, or the slot would look occupied and
        // not be filled again.
        bool bShouldRemove = bRemoveAll || !FoundSpec;
        if (!bShouldRemove)
        {
            // A slot is kept if it is still wanted with the same ability and source. Replacing one
            // sword by another with the same GrantedAbility changes the source, so the old grant
            // goes and the new item's level can take effect.
            const FGameplayAbilitySpec* WantedSpec = SlottedAbilitySpecs.Find(Pair.Key);
            // Levels are not compared: a level change alone keeps the grant.
            bShouldRemove = !WantedSpec || WantedSpec->Ability != FoundSpec->Ability ||
                            WantedSpec->SourceObject != FoundSpec->SourceObject;
        }
        if (bShouldRemove)
        {
            if (FoundSpec)
            {
                AbilitySystemComponent->ClearAbility(SpecHandle);
            }
            SpecHandle = FGameplayAbilitySpecHandle();
        }
    }
}

// Brings the slots in line with the inventory once the startup grant is done. The order matters:
// when an axe replaces a sword, the revoke resets the sword's handle and the grant then sees an
// empty slot. Granting first would skip the slot as occupied, and the revoke would then leave it
// empty.
void ARPGCharacterBase::RefreshSlottedAbilities()
{
    if (bAbilitiesInitialized && AbilitySystemComponent)
    {
        RevokeSlottedAbilities(false);
        GrantSlottedAbilities();
    }
}

// Changes the level and rebuilds the grants. Equal levels and those below 1 are refused: from
// level 3, both 3 and 0 return false, while 4 returns true. Without authority the level still
// changes and true is returned, but both grant steps do nothing.
bool ARPGCharacterBase::SetCharacterLevel(int32 NewLevel)
{
    if (NewLevel == CharacterLevel || NewLevel < 1)
    {
        return false;
    }
    // Must come before the level changes hands: it resets bAbilitiesInitialized, without which the
    // grant below would return at once and the specs would keep the old level.
    RevokeStartupAbilities();
    CharacterLevel = NewLevel;
    GrantStartupAbilities();
    return true;
}

// Returns false for a slot that has not been granted anything. A slot emptied since then still has
// an entry, but its invalid handle matches no spec, so the activation fails as well.
bool ARPGCharacterBase::ActivateAbilitiesWithItemSlot(FRPGItemSlot ItemSlot, bool bAllowRemoteActivation)
{
    const FGameplayAbilitySpecHandle* FoundHandle = SlottedAbilities.Find(ItemSlot);
    if (FoundHandle && AbilitySystemComponent)
    {
        return AbilitySystemComponent->TryActivateAbility(*FoundHandle, bAllowRemoteActivation);
    }
    return false;
}

// Appends the instances of the slot's ability to ActiveAbilities without emptying it first, so
// results of several calls can be gathered in one array. An unknown slot or a missing spec adds
// nothing.
void ARPGCharacterBase::GetActiveAbilitiesWithItemSlot(FRPGItemSlot ItemSlot,
                                                       TArray<URPGGameplayAbility*>& ActiveAbilities)
{
    const FGameplayAbilitySpecHandle* FoundHandle = SlottedAbilities.Find(ItemSlot);
    if (!FoundHandle || !AbilitySystemComponent)
    {
        return;
    }
    const FGameplayAbilitySpec* FoundSpec = AbilitySystemComponent->FindAbilitySpecFromHandle(*FoundHandle);
    if (!FoundSpec)
    {
        return;
    }
    for (UGameplayAbility* Instance : FoundSpec->GetAbilityInstances())
    {
        ActiveAbilities.Add(Cast<URPGGameplayAbility>(Instance));
    }
}

bool ARPGCharacterBase::ActivateAbilitiesWithTags(FGameplayTagContainer AbilityTags, bool bAllowRemoteActivation)
{
    if (AbilitySystemComponent)
    {
        // Tries the abilities that match the tags, so one call may start several.
        return AbilitySystemComponent->TryActivateAbilitiesByTag(AbilityTags, bAllowRemoteActivation);
    }
    return false;
}

void ARPGCharacterBase::GetActiveAbilitiesWithTags(FGameplayTagContainer AbilityTags,
                                                   TArray<URPGGameplayAbility*>& ActiveAbilities)
{
    if (AbilitySystemComponent)
    {
        AbilitySystemComponent->CollectActiveAbilitiesWithTags(AbilityTags, ActiveAbilities);
    }
}

// Reports the longest-running cooldown among active effects that own at least one of CooldownTags.
// The two false results differ: without an ability system or tags the outputs keep the caller's
// values, while with no matching effect they are set to 0.
bool ARPGCharacterBase::GetCooldownRemainingForTag(FGameplayTagContainer CooldownTags, float& TimeRemaining,
                                                   float& CooldownDuration)
{
    if (!AbilitySystemComponent || CooldownTags.Num() == 0)
    {
        return false;
    }
    TimeRemaining = 0.0f;
    CooldownDuration = 0.0f;

    const FGameplayEffectQuery Query = FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(CooldownTags);
    const TArray<TPair<float, float>> DurationAndTimeRemaining =
        AbilitySystemComponent->GetActiveEffectsTimeRemainingAndDuration(Query);
    if (DurationAndTimeRemaining.Num() == 0)
    {
        return false;
    }

    // Key is the time remaining and Value the full duration. For (1.5, 10) and (3, 4) the second
    // wins, giving 3 of 4 seconds. Keeping the index makes both outputs come from the same effect,
    // and on a tie the earlier one stays.
    int32 BestIndex = 0;
    for (int32 Index = 1; Index < DurationAndTimeRemaining.Num(); ++Index)
    {
        if (DurationAndTimeRemaining[Index].Key > DurationAndTimeRemaining[BestIndex].Key)
        {
            BestIndex = Index;
        }
    }
    TimeRemaining = DurationAndTimeRemaining[BestIndex].Key;
    CooldownDuration = DurationAndTimeRemaining[BestIndex].Value;
    return true;
}
