#pragma once

#include "Characters/RPGCharacterBase.h"
#include "Characters/RPGEnhancedInputComponent.h"
#include "Characters/RPGInputConfig.h"
#include "Characters/RPGNativeInputTags.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameFramework/PlayerController.h"
#include "EnhancedInput/InputAction.h"
#include "InputTestContent.h"
#include "InputTestEnvironment.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

/**
 * A world with a player controller and an input configuration that gives each of the ten native tags an action
 * of its own. Possess makes a character of class T, gives it the configuration and lets the controller take it,
 * so the engine makes the player input component and the character binds its input; then one frame is ticked,
 * so the world's frame time is 1/60 s. Fire sends an action's Triggered event through that component.
 */
class FInputScene
{
public:
    FInputScene()
    {
        Config = NewObject<URPGInputConfig>(World.Get(), URPGInputConfig::StaticClass(), FName("InputConfig"));
        for (FGameplayTag FRPGNativeInputTags::*Field : NativeInputTagFields)
        {
            const FGameplayTag& Tag = FRPGNativeInputTags::Get().*Field;
            UInputAction* Action = NewObject<UInputAction>(Config, UInputAction::StaticClass(),
                                                           FName("IA_" + Tag.GetTagName().ToString()));
            Action->ValueType = EInputActionValueType::Axis2D;
            Config->TaggedInputActions.Add(FTaggedInputAction{Action, Tag});
        }
        Controller = World.Spawn<APlayerController>();
    }

    /** Spawns, configures and possesses a character of class T (InputConfig as given; null leaves it unset). */
    template <typename T = ATestInputCharacter>
    T* Possess(URPGInputConfig* InputConfig)
    {
        T* Character = World.Spawn<T>();
        Character->InputConfig = InputConfig;
        Controller->Possess(Character);
        World.Tick();
        return Character;
    }
    template <typename T = ATestInputCharacter>
    T* Possess()
    {
        return Possess<T>(Config);
    }

    URPGEnhancedInputComponent* InputOf(const APawn* Pawn) const
    {
        return Cast<URPGEnhancedInputComponent>(Pawn->InputComponent);
    }
    const UInputAction* ActionFor(const FGameplayTag& Tag) const { return Config->FindInputActionForTag(Tag); }

    /** Fires Triggered of the action configured for Tag on Pawn's player input component. */
    void Fire(const APawn* Pawn, const FGameplayTag& Tag, const FInputActionValue& Value) const
    {
        URPGEnhancedInputComponent* Input = InputOf(Pawn);
        ASSERT_NE(Input, nullptr) << "the pawn has no game input component";
        Input->InjectInputForAction(ActionFor(Tag), ETriggerEvent::Triggered, Value);
    }

    static const FRPGNativeInputTags& Tags() { return FRPGNativeInputTags::Get(); }

    FTestWorld World;
    URPGInputConfig* Config = nullptr;
    APlayerController* Controller = nullptr;
};
