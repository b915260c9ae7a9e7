#pragma once

#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "GameplayAbilities/AbilitySystemBlueprintLibrary.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "MontageTaskTestContent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/**
 * A world with one game character holding the montage ability (not yet active), and montages made on demand.
 * "Swing" lasts 1 s and blends out over 0.25 s, so at 1/60 s it blends out at frame 45 and ends at frame 60.
 */
class FMontageTaskScene
{
public:
    FMontageTaskScene()
    {
        Character = World.Spawn<ATestMontageCharacter>();
        Component = Character->GetAbilitySystemComponent();
        Component->InitAbilityActorInfo(Character, Character);
        Character->SetAnimRootMotionTranslationScale(0.7f);
        Swing = MakeMontage("Swing", 1.0f, 0.25f);
        Grant(Component);
    }
    FMontageTaskScene(const FMontageTaskScene&) = delete;
    FMontageTaskScene& operator=(const FMontageTaskScene&) = delete;

    /** Grants the montage ability to InComponent; it plays Swing and listens for "Event.Montage". */
    void Grant(UAbilitySystemComponent* InComponent)
    {
        Handle = InComponent->GiveAbility(FGameplayAbilitySpec(UTestMontageAbility::StaticClass(), 1));
        const FGameplayAbilitySpec* Spec = InComponent->FindAbilitySpecFromHandle(Handle);
        Ability = Spec ? Cast<UTestMontageAbility>(Spec->GetPrimaryInstance()) : nullptr;
        if (Ability)
        {
            Ability->Montage = Swing;
            Ability->EventTags = MontageTestTags({"Event.Montage"});
        }
    }

    /** A montage of Length seconds blending out over BlendOutTime, kept alive by the character. */
    UAnimMontage* MakeMontage(const char* Name, float Length, float BlendOutTime)
    {
        UAnimMontage* Montage = NewObject<UAnimMontage>(Character, UAnimMontage::StaticClass(), FName(Name));
        Montage->SequenceLength = Length;
        Montage->BlendOutTime = BlendOutTime;
        return Montage;
    }

    bool Activate() { return Ability->GetAbilitySystemComponentFromActorInfo()->TryActivateAbility(Handle); }

    UAnimInstance* AnimInstance() const { return Character->GetMesh()->GetAnimInstance(); }

    /** Sends EventTag to the character as a montage notify would, with Payload. */
    void SendEvent(const char* EventTag, const FGameplayEventData& Payload = FGameplayEventData())
    {
        UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Character, MontageTestTag(EventTag), Payload);
    }

    std::vector<std::string> Log() const
    {
        std::vector<std::string> Result;
        for (const FString& Entry : Ability->Log)
        {
            Result.push_back(Entry.ToStdString());
        }
        return Result;
    }

    FTestWorld World;
    ATestMontageCharacter* Character = nullptr;
    UAbilitySystemComponent* Component = nullptr;
    UTestMontageAbility* Ability = nullptr;
    FGameplayAbilitySpecHandle Handle;
    UAnimMontage* Swing = nullptr;
};

class MontageTaskTest : public FMontageTaskScene, public ::testing::Test
{
};

using FLog = std::vector<std::string>;
