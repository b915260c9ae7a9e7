#pragma once

#include "Characters/RPGCharacterBase.h"

/**
 * Content's player character, the game mode's default pawn: the input configuration IC_Player, the melee attack
 * as its startup ability and the player's stats as its passive effect. Attack activates abilities by tag
 * ("Ability.Melee"), the heavy attack activates the slotted weapon's ability, interact drinks a health potion.
 */
class ABP_PlayerCharacter : public ARPGCharacterBase
{
    DECLARE_CLASS(ABP_PlayerCharacter, ARPGCharacterBase)

public:
    explicit ABP_PlayerCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    void HandleAttack(const FInputActionValue& Value);
    void HandleHeavyAttack(const FInputActionValue& Value);
    void HandleInteract(const FInputActionValue& Value);

    static void BindReflection(TClassBinder<ABP_PlayerCharacter>& Binder);
};
