/*
 * Checks what an ability system component offers to the code around it: how it is found from an
 * actor, whom it acts for, how it counts tags, and what it puts into effect contexts and specs.
 * Tests that need an actor spawn it in a world of their own, and the spawn alone leaves the
 * component with its attribute set and actor info. The remaining tests cover the shared globals
 * object and attributes, which identify a property of an attribute set class by name.
 */
#include "AbilityTestTypes.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/GameFramework/AIController.h"
#include "Engine/GameFramework/PlayerController.h"
#include "GameplayAbilities/AbilitySystemGlobals.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(AbilitySystemGlobals, ComponentFromActorAsksTheInterfaceFirstAndSearchesOnlyWhenAsked)
{
    FTestWorld World;
    ATestAbilityActor* Reporting = World.Spawn<ATestAbilityActor>();
    ATestAbilityActor* ReportingNone = World.Spawn<ATestAbilityActor>();
    ReportingNone->bReportNoComponent = true;
    ATestPlainActor* Plain = World.Spawn<ATestPlainActor>();

    struct FCase
    {
        const char* Name;
        const AActor* Actor;
        bool bLookForComponent;
        UAbilitySystemComponent* Expected;
    };
    // The interface's answer is final even when it is null, so ReportingNone expects null although
    // a search is allowed. The search is only for actors without the interface, and the two Plain
    // rows differ in nothing but the flag that permits it.
    const FCase Cases[] = {
        {"null actor", nullptr, true, nullptr},
        {"interface", Reporting, false, Reporting->AbilitySystemComponent},
        {"interface reporting none, no search", ReportingNone, true, nullptr},
        {"no interface, search", Plain, true, Plain->AbilitySystemComponent},
        {"no interface, no search", Plain, false, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Case.Actor, Case.bLookForComponent),
                  Case.Expected)
            << Case.Name;
    }
}

TEST(AbilitySystemGlobals, InitGlobalDataIsIdempotent)
{
    UAbilitySystemGlobals& Globals = UAbilitySystemGlobals::Get();
    Globals.InitGlobalData();
    Globals.InitGlobalData();
    EXPECT_TRUE(Globals.IsAbilitySystemGlobalsInitialized());
    // Compares addresses, because initialising again must not replace the shared object:
    // references taken earlier, such as Globals, have to stay good.
    EXPECT_EQ(&Globals, &UAbilitySystemGlobals::Get());
}

TEST(AbilitySystemComponent, RegisteredComponentFindsTheOwnersSetAndActsForItsOwner)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;

    // The test neither adds the set nor calls InitAbilityActorInfo; spawning the actor has done
    // both jobs. Comparing the whole array also shows that the set was added just once.
    EXPECT_EQ(Component->GetSpawnedAttributes(), (TArray<UAttributeSet*>{Actor->AttributeSet}));
    EXPECT_EQ(Component->GetSet<UTestAttributeSet>(), Actor->AttributeSet);
    // A null class matches no set; it does not mean any set.
    EXPECT_EQ(Component->GetAttributeSubobject(nullptr), nullptr);
    EXPECT_EQ(Actor->AttributeSet->GetOwningActor(), Actor);
    EXPECT_EQ(Actor->AttributeSet->GetOwningAbilitySystemComponent(), Component);
    EXPECT_TRUE(Component->GetIsReplicated());
    ASSERT_TRUE(Component->AbilityActorInfo.IsValid());
    EXPECT_EQ(Component->GetOwnerActor(), Actor);
    // Owner and avatar are the same actor by default. They differ only once InitAbilityActorInfo
    // is given two actors, as the next test does with a player controller and its character.
    EXPECT_EQ(Component->GetAvatarActor(), Actor);
    EXPECT_EQ(Component->AbilityActorInfo->AbilitySystemComponent.Get(), Component);
}

TEST(AbilitySystemComponent, ActorInfoFindsThePlayerControllerAndTheAvatarsMovement)
{
    FTestWorld World;
    ATestAbilityCharacter* Character = World.Spawn<ATestAbilityCharacter>();
    UAbilitySystemComponent* Component = Character->AbilitySystemComponent;
    APlayerController* Player = World.Spawn<APlayerController>();
    AAIController* Bot = World.Spawn<AAIController>();

    Component->InitAbilityActorInfo(Character, Character);
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), nullptr) << "not possessed";
    EXPECT_EQ(Component->AbilityActorInfo->MovementComponent.Get(), Character->GetCharacterMovement());

    Player->Possess(Character);
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), nullptr) << "kept until refreshed";
    // The actor info is a snapshot taken at init or refresh. Possession does not update it, so
    // code that changes the controller has to refresh before it reads PlayerController.
    Component->RefreshAbilityActorInfo();
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), Player);

    Bot->Possess(Character);
    Component->RefreshAbilityActorInfo();
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), nullptr) << "an AI controller is no player";

    // The bot still possesses the character, so looking at the avatar's controller would find no
    // player. The player is found because it is now the owner.
    Component->InitAbilityActorInfo(Player, Character);
    EXPECT_EQ(Component->GetOwnerActor(), Player);
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), Player) << "the owner itself";
}

TEST(AbilitySystemComponent, OwnedTagsCountEffectGrantsAndLooseAdditions)
{
    FTestWorld World;
    UAbilitySystemComponent* Component = World.Spawn<ATestAbilityActor>()->AbilitySystemComponent;
    const FGameplayTag Rage = TestTag("Test.Buff.Rage");

    // The effect grants the tag while it is active and the loose addition counts separately, so
    // the total is 1 + 1 = 2. The handle is kept to remove exactly this effect later.
    const FActiveGameplayEffectHandle Effect = Component->ApplyGameplayEffectToSelf(
        UInfiniteRageEffect::StaticClass()->GetDefaultObject<UGameplayEffect>(), 1.0f);
    Component->AddLooseGameplayTag(Rage);
    EXPECT_EQ(Component->GetTagCount(Rage), 2);
    // Test.Buff itself is not added: holding the child tag is enough to match its parent.
    EXPECT_TRUE(Component->HasMatchingGameplayTag(TestTag("Test.Buff")));

    Component->RemoveActiveGameplayEffect(Effect);
    EXPECT_TRUE(Component->HasMatchingGameplayTag(Rage)) << "the loose addition still holds it";
    Component->RemoveLooseGameplayTag(Rage);
    EXPECT_FALSE(Component->HasMatchingGameplayTag(Rage));
    // One removal more than there were additions. The count has gone 2, 1, 0 and must stay at 0,
    // since a negative count would swallow the next addition.
    Component->RemoveLooseGameplayTag(Rage);
    EXPECT_EQ(Component->GetTagCount(Rage), 0) << "counts never go below 0";
}

TEST(GameplayEffectContext, HandleCopiesShareTheContextAndDuplicateDoesNot)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    ATestPlainActor* Weapon = World.Spawn<ATestPlainActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;

    FGameplayEffectContextHandle Context = Component->MakeEffectContext();
    EXPECT_EQ(Context.GetInstigator(), Actor);
    EXPECT_EQ(Context.GetEffectCauser(), Actor);
    EXPECT_EQ(Context.GetInstigatorAbilitySystemComponent(), Component);
    EXPECT_EQ(Context.GetOriginalInstigatorAbilitySystemComponent(), Component);
    EXPECT_EQ(Context.GetHitResult(), nullptr);

    // Copying a handle does not copy the context behind it, so the hit and the source object added
    // through Copy show up in Context as well.
    FGameplayEffectContextHandle Copy = Context;
    FHitResult Hit;
    Hit.Distance = 5.0f;
    Copy.AddHitResult(Hit);
    Copy.AddSourceObject(Weapon);
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_NE(Context.GetHitResult(), nullptr);
    EXPECT_FLOAT_EQ(Context.GetHitResult()->Distance, 5.0f);
    EXPECT_EQ(Context.GetSourceObject(), Weapon);

    // A duplicate starts with the same contents, so Weapon is still its source object, but later
    // changes stay apart. Context keeps distance 5 and Actor as instigator while the duplicate is
    // given a hit at 9 and Weapon.
    FGameplayEffectContextHandle Duplicate = Context.Duplicate();
    Hit.Distance = 9.0f;
    Duplicate.AddHitResult(Hit, true);
    Duplicate.AddInstigator(Weapon, Weapon);
    EXPECT_FLOAT_EQ(Context.GetHitResult()->Distance, 5.0f);
    EXPECT_EQ(Context.GetInstigator(), Actor);
    EXPECT_EQ(Duplicate.GetSourceObject(), Weapon);
    // The instigator's component follows the new instigator; the one carried over from Context
    // does not linger.
    EXPECT_EQ(Duplicate.GetInstigatorAbilitySystemComponent(), Weapon->AbilitySystemComponent);

    Weapon->Destroy();
    EXPECT_EQ(Context.GetSourceObject(), nullptr) << "objects are held weakly";
    // A handle without a context can still be asked, and answers null.
    EXPECT_EQ(FGameplayEffectContextHandle().GetInstigator(), nullptr);
}

TEST(AbilitySystemComponent, OutgoingSpecOfAnEmptyClassIsInvalidAndAnInvalidContextIsReplaced)
{
    FTestWorld World;
    ATestAbilityActor* Actor = World.Spawn<ATestAbilityActor>();
    UAbilitySystemComponent* Component = Actor->AbilitySystemComponent;

    // The context is valid here, so the missing effect class alone makes the spec invalid.
    EXPECT_FALSE(Component->MakeOutgoingSpec(nullptr, 1.0f, Component->MakeEffectContext()).IsValid());

    // The empty context handle does not spoil the spec: the component supplies a context of its
    // own, which is why the instigator below is Actor.
    const FGameplayEffectSpecHandle Spec =
        Component->MakeOutgoingSpec(UDurationShieldEffect::StaticClass(), 2.0f, FGameplayEffectContextHandle());
    ASSERT_TRUE(Spec.IsValid());
    EXPECT_EQ(Spec.Data->Def, UDurationShieldEffect::StaticClass()->GetDefaultObject());
    EXPECT_FLOAT_EQ(Spec.Data->GetLevel(), 2.0f);
    EXPECT_FLOAT_EQ(Spec.Data->GetDuration(), 4.0f);
    EXPECT_EQ(Spec.Data->GetContext().GetInstigator(), Actor);
    // A null target is reported through the returned handle, so callers can test the result
    // instead of checking the target first.
    EXPECT_FALSE(Component->ApplyGameplayEffectSpecToTarget(*Spec.Data, nullptr).WasSuccessfullyApplied());
}

TEST(GameplayAttribute, IdentifiesAnAttributeSetPropertyByName)
{
    const FGameplayAttribute Health = UTestAttributeSet::GetHealthAttribute();
    EXPECT_TRUE(Health.IsValid());
    EXPECT_EQ(Health.GetName(), "Health");
    EXPECT_EQ(Health.GetAttributeSetClass(), UTestAttributeSet::StaticClass());
    // Equality goes by the property, so an attribute built anew from a lookup by name equals the
    // one from the accessor.
    EXPECT_EQ(Health, FGameplayAttribute(FindAttributeProperty(UTestAttributeSet::StaticClass(), "Health")));
    EXPECT_NE(Health, UTestAttributeSet::GetArmorAttribute());
    EXPECT_FALSE(FGameplayAttribute().IsValid());

    UTestAttributeSet* Set = NewObject<UTestAttributeSet>();
    EXPECT_FLOAT_EQ(Health.GetNumericValue(Set), 100.0f);
    // Writes the current value and leaves the base value at 100. The write also passes through the
    // set's hook for coming changes, which records one call with the new value 60.
    Health.SetNumericValueChecked(60.0f, Set);
    EXPECT_FLOAT_EQ(Set->Health.GetCurrentValue(), 60.0f);
    EXPECT_FLOAT_EQ(Set->Health.GetBaseValue(), 100.0f);
    EXPECT_EQ(Set->PreChanges, (TArray<FHookCall>{{"Health", EGameplayModOp::Additive, 60.0f}}));
}

TEST(GameplayAttributeDeathTest, MissingAttributeNameStopsWithAFix)
{
    // The statement runs in a child process whose error output is matched against the text, so the
    // lookup has to end the process and name the attribute it could not find.
    EXPECT_DEATH(FindAttributeProperty(UTestAttributeSet::StaticClass(), "Stamina"), "has no attribute Stamina");
}
} // namespace
