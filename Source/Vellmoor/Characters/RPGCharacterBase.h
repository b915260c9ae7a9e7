#pragma once

#include "Core/Map.h"
#include "CoreUObject/DelegateHandle.h"
#include "CoreUObject/ScriptInterface.h"
#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Character.h"
#include "Engine/GameFramework/GenericTeamAgentInterface.h"
#include "GameplayAbilities/AbilitySystemInterface.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilities/GameplayAbilitySpecHandle.h"
#include "RPGInventoryInterface.h"
#include "RPGItemSlot.h"

struct FGameplayTagContainer;
struct FHitResult;
struct FInputActionValue;
class UGameplayEffect;
class URPGAbilitySystemComponent;
class URPGItem;
class URPGAttributeSet;
class URPGGameplayAbility;
class URPGInputConfig;

/**
 * The combatant of the whole game: player characters and enemies are content subclasses. Each owns an ability
 * system component and an attribute set, reports its attributes, keeps a level, and turns the attribute set's
 * notifications into script events for content.
 */
class ARPGCharacterBase : public ACharacter, public IAbilitySystemInterface, public IGenericTeamAgentInterface
{
    DECLARE_CLASS(ARPGCharacterBase, ACharacter)

public:
    explicit ARPGCharacterBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** A character shown in the main menu ignores look input. */
    bool bIsMainMenuCharacter = false;
    /** Maps input actions to the native input tags; read when the player input component is set up. */
    URPGInputConfig* InputConfig = nullptr;
    /** Look rate: look input is multiplied by it and by the frame time. */
    float TurnRateGamepad = 45.0f;
    /** Move input is ignored while set. */
    bool bBlockedMovement = false;
    /** Where the manual respawn spawns an actor for this character: its location at construction. */
    FVector InitialLocation;
    /** Set by the manual respawn on characters it found dead. */
    bool bMarkedForRespawn = false;
    /** Flags the player's characters; only content sets it. Characters without it are enemies. */
    bool bIsPlayer = false;

    /** Current Health; 1 when the character has no attribute set. */
    virtual float GetHealth() const;
    virtual float GetMaxHealth() const;
    virtual float GetMana() const;
    virtual float GetMaxMana() const;
    virtual float GetMoveSpeed() const;
    virtual int32 GetCharacterLevel() const;

    /** Raises OnDamaged with the same arguments, always. */
    virtual void NotifyDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                               ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser);
    /** Raises OnHealthChanged once the abilities are initialised. */
    virtual void NotifyHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    /** Raises OnManaChanged once the abilities are initialised. */
    virtual void NotifyManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    /** Copies MoveSpeed into the maximum walking speed, then raises OnMoveSpeedChanged once initialised. */
    virtual void NotifyMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    UAbilitySystemComponent* GetAbilitySystemComponent() const override;
    /** Team 0 under a player controller; team 1 otherwise, also without a controller. */
    FGenericTeamId GetGenericTeamId() const override;

    /**
     * Binds the ten native input tags, through InputConfig, to the input handlers with the trigger event
     * Triggered. Binds nothing when the component is not a URPGEnhancedInputComponent or InputConfig is unset.
     */
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

    /**
     * One frame of extra gravity along the actor's up vector: while falling (world Z velocity below 0) adds
     * (FallMultiplier - 1) times the world's gravity times the frame time, while rising (JumpMultiplier - 1)
     * times; at a Z velocity of 0 nothing. Content calls it each frame.
     */
    void BetterJump(float FallMultiplier, float JumpMultiplier);

    /**
     * Takes the new controller as the inventory source when it implements IRPGInventoryInterface, binds the
     * slotted-ability refresh to its slot-changed and inventory-loaded events, initialises the ability actor info
     * (this character as owner and avatar) and grants the startup abilities.
     */
    void PossessedBy(AController* NewController) override;
    /**
     * Removes both inventory bindings and forgets the inventory source. Deliberately does not run the pawn's own
     * unpossession (Controller, owner and input component stay), and granted abilities stay.
     */
    void UnPossessed() override;
    /** The pawn's handling, then a refresh of the ability actor info for the new controller. */
    void OnRep_Controller() override;

    /**
     * Revokes everything granted from the character's own lists, sets the level and grants it all again at the new
     * level (both steps act on the authority only). False, changing nothing, for the current level or one below 1.
     */
    virtual bool SetCharacterLevel(int32 NewLevel);

    /** Activates the ability granted for ItemSlot; false when the slot was never granted or nothing activated. */
    bool ActivateAbilitiesWithItemSlot(FRPGItemSlot ItemSlot, bool bAllowRemoteActivation);
    /**
     * Appends (never empties first) the instances of ItemSlot's grant, replicated ones first; an instance of another
     * class than URPGGameplayAbility is appended as null. Running or not, every instance counts.
     */
    void GetActiveAbilitiesWithItemSlot(FRPGItemSlot ItemSlot, TArray<URPGGameplayAbility*>& ActiveAbilities);
    /** True when at least one granted ability matching AbilityTags was activated. */
    bool ActivateAbilitiesWithTags(FGameplayTagContainer AbilityTags, bool bAllowRemoteActivation);
    /** Appends the instances of the granted abilities matching AbilityTags. */
    void GetActiveAbilitiesWithTags(FGameplayTagContainer AbilityTags, TArray<URPGGameplayAbility*>& ActiveAbilities);
    /**
     * The longest remaining cooldown, in seconds, among the active effects granting any of CooldownTags, with that
     * effect's total duration (the earlier effect wins a tie). False with both outputs 0 when none matches; false
     * with the outputs untouched for empty CooldownTags.
     */
    bool GetCooldownRemainingForTag(FGameplayTagContainer CooldownTags, float& TimeRemaining, float& CooldownDuration);

    static void BindReflection(TClassBinder<ARPGCharacterBase>& Binder);

protected:
    /** Grants GameplayAbilities, applies PassiveGameplayEffects and grants the slotted abilities; authority, once. */
    void GrantStartupAbilities();
    /** Clears the startup grants, the effects sourced from this character and every slotted grant; authority only. */
    void RevokeStartupAbilities();
    /** Fills SlottedAbilitySpecs (pass it empty) with the wanted spec per slot: defaults, replaced by items' abilities.
     */
    void CollectSlottedAbilitySpecs(TMap<FRPGItemSlot, FGameplayAbilitySpec>& SlottedAbilitySpecs);
    /** Grants each wanted slotted spec whose slot holds no valid grant. */
    void GrantSlottedAbilities();
    /**
     * Clears every slotted grant (bRemoveAll) or those whose ability or source object no longer matches the wanted
     * spec; a changed level alone keeps the grant.
     */
    void RevokeSlottedAbilities(bool bRemoveAll);
    /** Once the abilities are initialised: clears grants that no longer match, then grants the missing ones. */
    void RefreshSlottedAbilities();
    /** Bound to the inventory's slot-changed event. */
    void OnItemSlotChanged(FRPGItemSlot ItemSlot, URPGItem* Item);
    /** Both pointers of InventorySource are set. */
    bool HasInventorySource() const;

    /**
     * Moves along the controller's heading (its yaw only): X to its right, Y forward. Ignored without a controller
     * or while bBlockedMovement is set; an axis that is not a number counts as 0.
     */
    void Input_Move(const FInputActionValue& InputActionValue);
    /**
     * Turns the controller: yaw by X × TurnRateGamepad × frame time, pitch likewise by Y (the player controller
     * applies its input scales). Ignored without a controller or on the main-menu character.
     */
    void Input_Look(const FInputActionValue& InputActionValue);

    /** Input script events, implemented by content; each receives the action's value. */
    void Input_Attack(const FInputActionValue& InputActionValue);
    void Input_Jump(const FInputActionValue& InputActionValue);
    void Input_HeavyAttack(const FInputActionValue& InputActionValue);
    void Input_Sprint(const FInputActionValue& InputActionValue);
    void Input_Dodge(const FInputActionValue& InputActionValue);
    void Input_PauseGame(const FInputActionValue& InputActionValue);
    void Input_Interact(const FInputActionValue& InputActionValue);

    /** Script events, implemented by content. */
    void OnDamaged(float DamageAmount, const FHitResult& HitInfo, const FGameplayTagContainer& DamageTags,
                   ARPGCharacterBase* InstigatorCharacter, AActor* DamageCauser);
    void OnHealthChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    void OnManaChanged(float DeltaValue, const FGameplayTagContainer& EventTags);
    void OnMoveSpeedChanged(float DeltaValue, const FGameplayTagContainer& EventTags);

    /** The level at which abilities are granted and passive effects applied. */
    int32 CharacterLevel = 1;
    /** Startup abilities, granted at possession on the authority. */
    TArray<TSubclassOf<URPGGameplayAbility>> GameplayAbilities;
    /** The ability granted for a slot while no slotted item's ability replaces it. */
    TMap<FRPGItemSlot, TSubclassOf<URPGGameplayAbility>> DefaultSlottedAbilities;
    /** Effects applied to the character itself at possession, on the authority. */
    TArray<TSubclassOf<UGameplayEffect>> PassiveGameplayEffects;

    URPGAbilitySystemComponent* AbilitySystemComponent = nullptr;
    URPGAttributeSet* AttributeSet = nullptr;

    /** The possessing controller's inventory; set at possession, cleared at unpossession. */
    TScriptInterface<IRPGInventoryInterface> InventorySource;
    /** 1 once the startup abilities are granted on the authority; gates the health, mana and speed events. */
    int32 bAbilitiesInitialized = 0;
    /** The grant of each slot that has had one; an invalid handle means nothing is granted for it now. */
    TMap<FRPGItemSlot, FGameplayAbilitySpecHandle> SlottedAbilities;

    FDelegateHandle SlotChangedHandle;
    FDelegateHandle InventoryLoadedHandle;
};
