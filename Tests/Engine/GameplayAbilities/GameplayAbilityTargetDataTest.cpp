/*
 * Checks how a running ability applies effect specs to target data, and when it applies nothing.
 * The fixture grants and activates one ability on a source actor, and the tests then make specs
 * from that ability and hand them over with target data. Results are read from the returned
 * handles, the targets' Health and the contexts of the active effects. The ability has to be
 * running before a test body starts, which SetUp asserts.
 */
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilities/GameplayAbilityTargetData_ActorArray.h"
#include "GameplayAbilities/GameplayAbilityTargetData_SingleTargetHit.h"
#include "GameplayAbilities/GameplayEffectQuery.h"
#include "GameplayAbilityTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
/** A source actor with a running content ability (level 2, the source as source object). */
class GameplayAbilityTargetDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Source = World.Spawn<ATestAbilityActor>();
        UAbilitySystemComponent* Component = Source->AbilitySystemComponent;
        // Level 2 and the source object given here reappear in the effect context that the first
        // test inspects.
        const FGameplayAbilitySpecHandle Handle =
            Component->GiveAbility(FGameplayAbilitySpec(UTestContentAbility::StaticClass(), 2, INDEX_NONE, Source));
        // A fatal failure in SetUp keeps the test body from running, so the bodies use Ability
        // without checking it.
        ASSERT_TRUE(Component->TryActivateAbility(Handle));
        Ability = Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance();
    }

    float HealthOf(UAbilitySystemComponent* Component) const
    {
        return Component->GetNumericAttribute(UTestAttributeSet::GetHealthAttribute());
    }

    // The world owns the spawned actors, so the raw pointers below are good only while it lives.
    FTestWorld World;
    ATestAbilityActor* Source = nullptr;
    UGameplayAbility* Ability = nullptr;
};

TEST_F(GameplayAbilityTargetDataTest, EverySpecReachesEveryTargetInOrderEachWithItsOwnContext)
{
    ATestAbilityActor* First = World.Spawn<ATestAbilityActor>();
    ATestSetActor* Second = World.Spawn<ATestSetActor>();
    ATestAbilityActor* Gone = World.Spawn<ATestAbilityActor>();
    FHitResult Hit;
    Hit.bBlockingHit = true;
    Hit.Actor = First;
    Hit.BoneName = FName("head");
    // The handle takes ownership of the new target data, so the test never deletes it.
    FGameplayAbilityTargetDataHandle TargetData(new FGameplayAbilityTargetData_SingleTargetHit(Hit));
    auto* Actors = new FGameplayAbilityTargetData_ActorArray();
    // Covers a live actor, a null entry, an actor about to be destroyed, and First again, who is
    // already the hit's target.
    Actors->TargetActorArray = {Second, nullptr, Gone, First};
    TargetData.Add(Actors);
    // Destroyed after being added, so the array still lists it when the specs are applied and it
    // must be skipped then.
    Gone->Destroy();

    // The order is First from the hit, then Second and First from the array, giving three handles
    // from five entries.
    const TArray<FActiveGameplayEffectHandle> DamageHandles = Ability->K2_ApplyGameplayEffectSpecToTarget(
        Ability->MakeOutgoingGameplayEffectSpec(UTestDamageEffect::StaticClass(), 1.0f), TargetData);
    ASSERT_EQ(DamageHandles.Num(), 3) << "the hit's actor, then the live actors of the array";
    for (const FActiveGameplayEffectHandle& Handle : DamageHandles)
    {
        EXPECT_TRUE(Handle.WasSuccessfullyApplied());
    }
    // First is reached twice and loses 25 each time, 100 to 50; Second is reached once and ends at
    // 75.
    EXPECT_FLOAT_EQ(HealthOf(First->AbilitySystemComponent), 50.0f);
    EXPECT_FLOAT_EQ(HealthOf(Second->AbilitySystemComponent), 75.0f) << "found without the interface";
    EXPECT_FLOAT_EQ(HealthOf(Source->AbilitySystemComponent), 100.0f);

    const TArray<FActiveGameplayEffectHandle> ShieldHandles = Ability->K2_ApplyGameplayEffectSpecToTarget(
        Ability->MakeOutgoingGameplayEffectSpec(UDurationShieldEffect::StaticClass(), 1.0f), TargetData);
    ASSERT_EQ(ShieldHandles.Num(), 3);
    // The shield handles at 0 and 2 belong to First, the one at 1 to Second. The query has no
    // conditions, so the result also shows that the damage left no active effect behind.
    EXPECT_EQ(First->AbilitySystemComponent->GetActiveEffects(FGameplayEffectQuery()),
              (TArray<FActiveGameplayEffectHandle>{ShieldHandles[0], ShieldHandles[2]}));
    EXPECT_EQ(Second->AbilitySystemComponent->GetActiveEffects(FGameplayEffectQuery()),
              (TArray<FActiveGameplayEffectHandle>{ShieldHandles[1]}));

    // A reference into the active effect, usable while that effect stays on First.
    const FGameplayEffectSpec& FromHit = First->AbilitySystemComponent->GetActiveGameplayEffect(ShieldHandles[0])->Spec;
    const FGameplayEffectContextHandle& Context = FromHit.GetContext();
    ASSERT_NE(Context.GetHitResult(), nullptr);
    EXPECT_EQ(Context.GetHitResult()->BoneName, FName("head"));
    // Same actor and same spec, but this application came from the actor array, which carries no
    // hit.
    EXPECT_EQ(
        First->AbilitySystemComponent->GetActiveGameplayEffect(ShieldHandles[2])->Spec.GetContext().GetHitResult(),
        nullptr)
        << "the hit went into its own target's context only";
    EXPECT_EQ(Context.GetInstigator(), Source);
    EXPECT_EQ(Context.GetEffectCauser(), Source);
    // The context keeps the ability twice: as the class default object and as the instance that is
    // running.
    EXPECT_EQ(Context.GetAbility(), UTestContentAbility::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Context.GetAbilityInstance_NotReplicated(), Ability);
    // The ability's level from SetUp, not the effect's level of 1.
    EXPECT_EQ(Context.GetAbilityLevel(), 2);
    EXPECT_EQ(Context.GetSourceObject(), Source);
    EXPECT_TRUE(FromHit.CapturedSourceTags.GetSpecTags().HasTagExact(TestTag("Test.Ability.Attack.Melee")));
}

TEST_F(GameplayAbilityTargetDataTest, NothingIsAppliedWithoutASpecOrAnAbilityThatRuns)
{
    ATestAbilityActor* Target = World.Spawn<ATestAbilityActor>();
    auto* Actors = new FGameplayAbilityTargetData_ActorArray();
    Actors->TargetActorArray = {Target};
    const FGameplayAbilityTargetDataHandle TargetData(Actors);

    // Without an effect class the result is a handle that holds no spec, and applying it yields an
    // empty array.
    const FGameplayEffectSpecHandle Empty = Ability->MakeOutgoingGameplayEffectSpec(nullptr, 1.0f);
    EXPECT_FALSE(Empty.IsValid());
    EXPECT_TRUE(Ability->K2_ApplyGameplayEffectSpecToTarget(Empty, TargetData).IsEmpty());

    UGameplayAbility* DefaultObject = UTestContentAbility::StaticClass()->GetDefaultObject<UGameplayAbility>();
    EXPECT_FALSE(DefaultObject->MakeOutgoingGameplayEffectSpec(UTestDamageEffect::StaticClass()).IsValid())
        << "the default object has no actor info of its own";
    // The spec comes from the running ability and is valid, so the empty result is down to the
    // default object.
    EXPECT_TRUE(DefaultObject
                    ->K2_ApplyGameplayEffectSpecToTarget(
                        Ability->MakeOutgoingGameplayEffectSpec(UTestDamageEffect::StaticClass()), TargetData)
                    .IsEmpty());
    // Full Health confirms that neither attempt reached the target.
    EXPECT_FLOAT_EQ(HealthOf(Target->AbilitySystemComponent), 100.0f);

    // Copying the handle copies the list but not the entries: the copy grows to two while its
    // first entry is still the same object.
    FGameplayAbilityTargetDataHandle Copy = TargetData;
    Copy.Add(new FGameplayAbilityTargetData_ActorArray());
    EXPECT_EQ(TargetData.Num(), 1) << "adding to a copy leaves the original";
    EXPECT_EQ(Copy.Get(0), TargetData.Get(0)) << "copies share their entries";
}
} // namespace
