/*
 * Follows a melee attack through the ability system: the ability is given and activated by tag, a
 * gameplay event stands in for the montage's hit, and damage shows up in health and in the
 * fighters' damage records. The single test sends three events to one active ability, so its later
 * expectations build on the health and counts left by the earlier ones.
 */
#include "Abilities/RPGAttributeSet.h"
#include "AbilityTestFixture.h"
#include "GameplayAbilities/AbilitySystemBlueprintLibrary.h"

namespace
{
/**
 * One attack press, from the activation by tag to the target's damage event: the attacker holds the melee ability
 * at level 2, AttackPower 30; Target has DefensePower 10 and Bystander 20, both at full health 200.
 */
class AbilityRoad : public AbilityTest
{
protected:
    AbilityRoad()
    {
        Attacker = SpawnFighter("Attacker");
        Target = SpawnFighter("Target");
        Bystander = SpawnFighter("Bystander");
        SetBase(Attacker, URPGAttributeSet::GetMaxHealthAttribute(), 200.0f);
        SetBase(Attacker, URPGAttributeSet::GetHealthAttribute(), 200.0f);
        SetBase(Attacker, URPGAttributeSet::GetAttackPowerAttribute(), 30.0f);
        for (ATestFighter* Victim : {Target, Bystander})
        {
            SetBase(Victim, URPGAttributeSet::GetMaxHealthAttribute(), 200.0f);
            SetBase(Victim, URPGAttributeSet::GetHealthAttribute(), 200.0f);
        }
        // The defences differ so that the amount alone tells who was hit: the same swing costs
        // Target 60 and Bystander 30.
        SetBase(Target, URPGAttributeSet::GetDefensePowerAttribute(), 10.0f);
        SetBase(Bystander, URPGAttributeSet::GetDefensePowerAttribute(), 20.0f);
    }

    /** What the montage sends to the attacker at the moment of the hit. */
    void SendAttackEvent(const FGameplayEventData& Payload, const char* EventTag = "Event.Montage.Attack")
    {
        UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Attacker, TestTag(EventTag), Payload);
        // One frame passes before the caller looks at the results.
        World.Tick();
    }

    ATestFighter* Attacker = nullptr;
    ATestFighter* Target = nullptr;
    ATestFighter* Bystander = nullptr;
};

TEST_F(AbilityRoad, TheAttackEventDamagesTheEventsTargetAtTheAbilityLevel)
{
    UAbilitySystemComponent* Component = ComponentOf(Attacker);
    // Level 2 doubles the base damage of 10 to 20, so an ability level lost on the way would show
    // as 30 damage on Target instead of 60.
    const FGameplayAbilitySpecHandle Handle =
        Component->GiveAbility(FGameplayAbilitySpec(UTestMeleeAbility::StaticClass(), 2, INDEX_NONE, Attacker));
    ASSERT_TRUE(Handle.IsValid());
    ASSERT_TRUE(Component->TryActivateAbilitiesByTag(TestTags({"Ability.Melee"})));
    auto* Melee = Cast<UTestMeleeAbility>(Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance());
    ASSERT_NE(Melee, nullptr);
    EXPECT_TRUE(Melee->IsActive());
    World.Tick();

    FGameplayEventData Payload;
    Payload.Instigator = Attacker;
    Payload.Target = Target;
    SendAttackEvent(Payload);

    // 30 / 10 × (10 × level 2)
    EXPECT_EQ(Target->GetHealth(), 140.0f);
    // The hit is visible in Health, while the Damage attribute is back at 0 and leaves nothing
    // over for the next hit.
    EXPECT_EQ(Current(Target, URPGAttributeSet::GetDamageAttribute()), 0.0f);
    ASSERT_EQ(Target->DamageTaken.Num(), 1);
    const FDamageTaken& Damage = Target->DamageTaken[0];
    EXPECT_EQ(Damage.Amount, 60.0f);
    EXPECT_EQ(Damage.InstigatorCharacter, Attacker);
    EXPECT_EQ(Damage.DamageCauser, Attacker);
    EXPECT_TRUE(Damage.DamageTags.HasTagExact(TestTag("Ability.Melee"))) << "the ability's tags are source tags";
    EXPECT_EQ(Damage.HitInfo.GetActor(), nullptr) << "an event without a hit gives an empty hit";
    // The outer array grows by one per attack event handled, which the last check of this test
    // relies on.
    ASSERT_EQ(Melee->AppliedEffects.Num(), 1);
    ASSERT_EQ(Melee->AppliedEffects[0].Num(), 1) << "one instant effect on one target";
    EXPECT_TRUE(Melee->AppliedEffects[0][0].WasSuccessfullyApplied());
    EXPECT_EQ(Attacker->GetHealth(), 200.0f);
    EXPECT_TRUE(Attacker->DamageTaken.IsEmpty());
    EXPECT_TRUE(Bystander->DamageTaken.IsEmpty());

    // The next swing's event carries a hit on the bystander: the hit is the target, not the named one.
    FGameplayEventData HitPayload = Payload;
    // A new context replaces the copied one before the hit is added, so Payload stays without a
    // hit and can be sent again below.
    HitPayload.ContextHandle = Component->MakeEffectContext();
    // 7 is a marker with no effect on the damage; it is looked for again in the recorded hit's
    // Location.X.
    HitPayload.ContextHandle.AddHitResult(HitOn(Bystander, 7.0f));
    SendAttackEvent(HitPayload);

    // 30 / 20 × 20
    EXPECT_EQ(Bystander->GetHealth(), 170.0f);
    ASSERT_EQ(Bystander->DamageTaken.Num(), 1);
    EXPECT_EQ(Bystander->DamageTaken[0].Amount, 30.0f);
    EXPECT_EQ(Bystander->DamageTaken[0].HitInfo.GetActor(), Bystander);
    EXPECT_EQ(Bystander->DamageTaken[0].HitInfo.Location.X, 7.0f);
    EXPECT_EQ(Bystander->DamageTaken[0].InstigatorCharacter, Attacker);
    // Target is still named in this payload, so an unchanged record shows that it was not struck
    // along with Bystander.
    EXPECT_EQ(Target->DamageTaken.Num(), 1);
    EXPECT_EQ(Target->GetHealth(), 140.0f);

    // The first payload again, under another tag: if the ability reacted to it, Target would drop
    // from 140 to 80 and a third entry would appear.
    SendAttackEvent(Payload, "Event.Montage.Other");
    EXPECT_EQ(Melee->AppliedEffects.Num(), 2) << "another event tag is not the attack";
    EXPECT_EQ(Target->GetHealth(), 140.0f);
}
} // namespace
