/*
 * Checks which hits and actors the target types append for a given character, avatar and event. A
 * table row picks the class, the arguments and the contents of the event; the loop builds a scene
 * from it, calls GetTargets on the class's default object and compares both arrays by name. The
 * arrays are filled beforehand, so a type that clears or reorders them fails as well.
 */
#include "Abilities/RPGTargetType.h"
#include "Abilities/RPGTargetType_UseEventData.h"
#include "Abilities/RPGTargetType_UseOwner.h"
#include "AbilityTestFixture.h"
#include "GameplayAbilities/GameplayEffectContext.h"

namespace
{
// An event can lack the context altogether or have one that carries no hit result. The two are
// kept apart because both must lead to the event's target being used.
enum class EEventContext
{
    None,
    WithoutHit,
    WithHit,
};

struct FTargetTypeCase
{
    const char* Name;
    UClass* TargetType;
    /** Whether the targeting character is Hero (else null); the targeting actor is always Avatar. */
    bool bTargetingCharacter;
    EEventContext Context;
    /** Whether the event names Victim as its target. */
    bool bEventTarget;
    // The whole array after the call, old entry included, written as "hit" with the X location and
    // the struck actor.
    std::vector<std::string> ExpectedHits;
    std::vector<std::string> ExpectedActors;
};

/**
 * Each type called the way the ability calls it, on its default object and through the reflection, with arrays
 * that already hold one hit and one actor (Old). The event's hit, when it has one, is on Struck.
 */
TEST(TargetType, EachTypeAppendsItsTargetsAfterWhatTheArraysHold)
{
    UClass* const Base = URPGTargetType::StaticClass();
    UClass* const UseOwner = URPGTargetType_UseOwner::StaticClass();
    UClass* const UseEventData = URPGTargetType_UseEventData::StaticClass();
    UClass* const OwnerAndTarget = UTestOwnerAndEventTargetType::StaticClass();
    UClass* const TargetOnly = UTestEventTargetOnlyType::StaticClass();
    constexpr EEventContext NoContext = EEventContext::None;
    constexpr EEventContext NoHit = EEventContext::WithoutHit;
    constexpr EEventContext Hit = EEventContext::WithHit;
    // The numbers are the values passed to HitOn below: 9 for the hit already in the array, 5 for
    // the event's hit.
    const std::string OldHit = "hit 9 on null";
    const std::string EventHit = "hit 5 on Struck";
    // clang-format off
    const FTargetTypeCase Cases[] = {
        // name; type, Hero targets (else null), the event's context, the event names Victim; hits, actors after
        {"base type yields nothing",
         Base,           true,  Hit,       true,  {OldHit},           {"Old"}},
        {"UseOwner adds the character, not the avatar, the event's hit or target",
         UseOwner,       true,  Hit,       true,  {OldHit},           {"Old", "Hero"}},
        {"UseOwner adds a null character as a null actor",
         UseOwner,       false, NoContext, false, {OldHit},           {"Old", "null"}},
        {"UseEventData takes the context's hit and ignores the target",
         UseEventData,   true,  Hit,       true,  {OldHit, EventHit}, {"Old"}},
        {"UseEventData takes the context's hit without a target",
         UseEventData,   false, Hit,       false, {OldHit, EventHit}, {"Old"}},
        {"UseEventData takes the target when the context has no hit",
         UseEventData,   true,  NoHit,     true,  {OldHit},           {"Old", "Victim"}},
        {"UseEventData takes the target when there is no context",
         UseEventData,   true,  NoContext, true,  {OldHit},           {"Old", "Victim"}},
        {"UseEventData with neither yields nothing",
         UseEventData,   true,  NoHit,     false, {OldHit},           {"Old"}},
        {"content UseOwner that asks its parent gets the owner too",
         OwnerAndTarget, true,  NoContext, true,  {OldHit},           {"Old", "Hero", "Victim"}},
        {"content UseOwner that does not ask its parent replaces it",
         TargetOnly,     true,  NoContext, true,  {OldHit},           {"Old", "Victim"}},
    };
    // clang-format on
    for (const FTargetTypeCase& Case : Cases)
    {
        FAbilityTestScene Scene;
        ATestFighter* Hero = Scene.SpawnFighter("Hero");
        ATestFighter* Avatar = Scene.SpawnFighter("Avatar");
        ATestFighter* Victim = Scene.SpawnFighter("Victim");
        ATestFighter* Struck = Scene.SpawnFighter("Struck");
        // A plain actor rather than a fighter, so its name has to be registered by hand for the
        // comparison.
        AActor* Old = Scene.World.Spawn<AActor>();
        Scene.NameActor(Old, "Old");

        FGameplayEventData EventData;
        // Hero is the instigator in all rows, even where the targeting character is null. UseOwner
        // still yields "null" there, which shows that it takes its argument and not the event's
        // instigator.
        EventData.Instigator = Hero;
        if (Case.Context != EEventContext::None)
        {
            // The handle takes ownership of the new context, so nothing here deletes it.
            EventData.ContextHandle = FGameplayEffectContextHandle(new FGameplayEffectContext());
        }
        if (Case.Context == EEventContext::WithHit)
        {
            // Needs the context created above; WithHit passes that condition too, so the handle is
            // already filled.
            EventData.ContextHandle.AddHitResult(FAbilityTestScene::HitOn(Struck, 5.0f));
        }
        if (Case.bEventTarget)
        {
            EventData.Target = Victim;
        }
        TArray<FHitResult> Hits = {FAbilityTestScene::HitOn(nullptr, 9.0f)};
        TArray<AActor*> Actors = {Old};

        // The default object is shared by all callers of the class, so a target type must keep no
        // state from one call to the next.
        const URPGTargetType* TargetType = Cast<URPGTargetType>(Case.TargetType->GetDefaultObject());
        ASSERT_NE(TargetType, nullptr) << Case.Name;
        TargetType->GetTargets(Case.bTargetingCharacter ? Hero : nullptr, Avatar, EventData, Hits, Actors);

        std::vector<std::string> HitNames;
        for (const FHitResult& Hit : Hits)
        {
            // The cast drops fractions, so hits need whole, distinct X values to be told apart.
            HitNames.push_back("hit " + std::to_string(static_cast<int>(Hit.Location.X)) + " on " +
                               Scene.NameOf(Hit.GetActor()));
        }
        EXPECT_EQ(HitNames, Case.ExpectedHits) << Case.Name;
        EXPECT_EQ(Scene.NamesOf(Actors), Case.ExpectedActors) << Case.Name;
    }
}
} // namespace
