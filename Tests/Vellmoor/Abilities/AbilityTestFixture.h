#pragma once

#include "AbilityTestContent.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilities/GameplayAbilityTargetData_ActorArray.h"
#include "GameplayAbilities/GameplayAbilityTargetDataHandle.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/**
 * A world of its own and the ability tests' records, cleared before and after. Table tests make one per case;
 * AbilityTest is the fixture form.
 */
class FAbilityTestScene
{
public:
    FAbilityTestScene() { ResetAbilityTestRecords(); }
    ~FAbilityTestScene() { ResetAbilityTestRecords(); }
    FAbilityTestScene(const FAbilityTestScene&) = delete;
    FAbilityTestScene& operator=(const FAbilityTestScene&) = delete;

    /** A fighter named Name in the descriptions, its actor info set up as possession will do it later. */
    ATestFighter* SpawnFighter(const char* Name)
    {
        ATestFighter* Fighter = World.Spawn<ATestFighter>();
        ComponentOf(Fighter)->InitAbilityActorInfo(Fighter, Fighter);
        NameActor(Fighter, Name);
        return Fighter;
    }
    /** An actor that is no character, named Name, reporting no component yet. */
    ATestAbilityOwner* SpawnOwner(const char* Name)
    {
        ATestAbilityOwner* Owner = World.Spawn<ATestAbilityOwner>();
        NameActor(Owner, Name);
        return Owner;
    }
    void NameActor(const AActor* Actor, const char* ActorName) { Names.Add(Actor, ActorName); }

    static UAbilitySystemComponent* ComponentOf(const ARPGCharacterBase* Character)
    {
        return Character->GetAbilitySystemComponent();
    }
    static void SetBase(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute, float Value)
    {
        ComponentOf(Character)->SetNumericAttributeBase(Attribute, Value);
    }
    static float Current(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute)
    {
        return ComponentOf(Character)->GetNumericAttribute(Attribute);
    }
    /** What lasting effects add to the attribute: its current value less its base value. */
    static float Boost(const ARPGCharacterBase* Character, const FGameplayAttribute& Attribute)
    {
        return Current(Character, Attribute) - ComponentOf(Character)->GetNumericAttributeBase(Attribute);
    }

    /** Grants the per-actor ability T at Level and returns its instance, which carries the grant's actor info. */
    template <typename T>
    static T* GrantInstance(UAbilitySystemComponent* Component, int32 Level = 1)
    {
        const FGameplayAbilitySpecHandle Handle = Component->GiveAbility(FGameplayAbilitySpec(T::StaticClass(), Level));
        const FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(Handle);
        return Spec ? Cast<T>(Spec->GetPrimaryInstance()) : nullptr;
    }

    /** A blocking hit on Actor (may be null) whose location's X tells hits apart. */
    static FHitResult HitOn(AActor* Actor, float X)
    {
        FHitResult Hit;
        Hit.bBlockingHit = true;
        Hit.Actor = Actor;
        Hit.Location = FVector(X, 0.0f, 0.0f);
        return Hit;
    }

    /** An actor by the name it was given, "null" for none, "?" for an actor without one. */
    std::string NameOf(const AActor* Actor) const
    {
        if (!Actor)
        {
            return "null";
        }
        const FString* Found = Names.Find(Actor);
        return Found ? Found->ToStdString() : "?";
    }
    std::vector<std::string> NamesOf(const TArray<AActor*>& Actors) const
    {
        std::vector<std::string> Result;
        for (const AActor* Actor : Actors)
        {
            Result.push_back(NameOf(Actor));
        }
        return Result;
    }
    /** "hit <X> on <actor>" for a single-hit entry, "actors <names...>" for an actor array, in order. */
    std::vector<std::string> Describe(const FGameplayAbilityTargetDataHandle& TargetData) const
    {
        std::vector<std::string> Result;
        for (const TSharedPtr<FGameplayAbilityTargetData>& Entry : TargetData.Data)
        {
            if (!Entry.IsValid())
            {
                Result.push_back("empty");
            }
            else if (const FHitResult* Hit = Entry->GetHitResult())
            {
                Result.push_back("hit " + std::to_string(static_cast<int>(Hit->Location.X)) + " on " +
                                 NameOf(Hit->GetActor()));
            }
            else if (const auto* ActorArray = dynamic_cast<const FGameplayAbilityTargetData_ActorArray*>(Entry.Get()))
            {
                std::string Line = "actors";
                for (const TWeakObjectPtr<AActor>& Actor : ActorArray->TargetActorArray)
                {
                    Line += " " + NameOf(Actor.Get());
                }
                Result.push_back(Line);
            }
            else
            {
                Result.push_back("other");
            }
        }
        return Result;
    }

    FTestWorld World;
    TMap<const AActor*, FString> Names;
};

class AbilityTest : public FAbilityTestScene, public ::testing::Test
{
};
