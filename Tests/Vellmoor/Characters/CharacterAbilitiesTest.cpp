/*
 * Checks how a character's abilities follow its level, its controller's inventory and its
 * possession. Possessing the hero grants startup abilities and passive effects, binds to the
 * controller's inventory events and fills SlottedAbilities, which maps an item slot to the handle
 * of its grant. Slot changes and inventory loads refresh these grants, while a level change
 * revokes and renews what the hero granted. The helpers read the grants back from the ability
 * system component, and the source object tells a grant by the hero from one by an item or by
 * somebody else.
 */
#include "CharacterAbilitiesTestContent.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameFramework/AIController.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayEffectQuery.h"
#include "Items/RPGPotionItem.h"
#include "Items/RPGSkillItem.h"
#include "Items/RPGWeaponItem.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// The type and the number together form the key shared by the controller's SlottedItems and the
// hero's DefaultSlottedAbilities and SlottedAbilities.
const FRPGItemSlot Weapon0(FPrimaryAssetType("Weapon"), 0);
const FRPGItemSlot Weapon1(FPrimaryAssetType("Weapon"), 1);
const FRPGItemSlot Skill0(FPrimaryAssetType("Skill"), 0);
const FRPGItemSlot Skill1(FPrimaryAssetType("Skill"), 1);
const FRPGItemSlot Potion0(FPrimaryAssetType("Potion"), 0);

/**
 * A level-2 hero with a startup ability, a passive effect and default abilities for Skill1 and Potion0, and a player
 * controller whose slots hold a weapon (ability level 5) in Weapon0, a skill in Skill0 and a potion without ability
 * in Potion0; Weapon1 and Skill1 are empty. Nothing is possessed until a test says so.
 */
class CharacterAbilities : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Hero = World.Spawn<ATestAbilityHero>();
        Hero->CharacterLevel = 2;
        Hero->GameplayAbilities.Add(UTestStrikeAbility::StaticClass());
        // Null entries in this list and the next must be passed over; the possession test expects
        // exactly one startup ability and one passive effect.
        Hero->GameplayAbilities.Add(nullptr);
        Hero->PassiveGameplayEffects.Add(UTestPassiveEffect::StaticClass());
        Hero->PassiveGameplayEffects.Add(nullptr);
        // The two defaults cover both ways a slot falls back: Skill1 has no item, and Potion0 has
        // an item that grants no ability.
        Hero->DefaultSlottedAbilities.Add(Skill1, UTestGuardAbility::StaticClass());
        Hero->DefaultSlottedAbilities.Add(Potion0, UTestGuardAbility::StaticClass());
        Component = Hero->AbilitySystemComponent;

        // The weapon's 5 and the skill's 9 differ from the hero's level 2. A weapon grant uses the
        // item's level and a skill grant the hero's, so a 9 must never appear in the results.
        Weapon = MakeItem<URPGWeaponItem>("Weapon_Axe", UTestSlashAbility::StaticClass(), 5);
        Skill = MakeItem<URPGSkillItem>("Skill_Fireball", UTestSlashAbility::StaticClass(), 9);
        Potion = MakeItem<URPGPotionItem>("Potion_Health", nullptr, 1);

        Controller = World.Spawn<ATestAbilityController>();
        // Written straight into the map, so no slot event is raised. A null value means that the
        // slot exists and is empty, which lets an item be slotted there automatically.
        Controller->SlottedItems.Add(Weapon0, Weapon);
        Controller->SlottedItems.Add(Weapon1, nullptr);
        Controller->SlottedItems.Add(Skill0, Skill);
        Controller->SlottedItems.Add(Skill1, nullptr);
        Controller->SlottedItems.Add(Potion0, Potion);
    }

    template <typename T>
    T* MakeItem(const char* Name, UClass* GrantedAbility, int32 AbilityLevel)
    {
        T* Item = NewObject<T>(World.Get(), T::StaticClass(), FName(Name));
        Item->GrantedAbility = GrantedAbility;
        Item->AbilityLevel = AbilityLevel;
        return Item;
    }

    /** The spec granted for Slot now, or null. */
    const FGameplayAbilitySpec* SlotSpec(const FRPGItemSlot& Slot) const
    {
        // Null stands for two cases: the slot has no entry, or its handle no longer finds a grant.
        // The result points into the component's own list, so use it before anything is granted or
        // revoked.
        const FGameplayAbilitySpecHandle* Handle = Hero->SlottedAbilities.Find(Slot);
        return Handle ? Component->FindAbilitySpecFromHandle(*Handle) : nullptr;
    }

    // Returns a copy that may be kept across changes. A missing entry and an entry with an invalid
    // handle look the same here; tests that need the difference ask SlottedAbilities directly.
    FGameplayAbilitySpecHandle SlotHandle(const FRPGItemSlot& Slot) const
    {
        const FGameplayAbilitySpecHandle* Handle = Hero->SlottedAbilities.Find(Slot);
        return Handle ? *Handle : FGameplayAbilitySpecHandle();
    }

    /** The specs of AbilityClass granted with Source as source object. */
    TArray<const FGameplayAbilitySpec*> GrantsOf(UClass* AbilityClass, const UObject* Source) const
    {
        TArray<const FGameplayAbilitySpec*> Found;
        for (const FGameplayAbilitySpec& Spec : Component->GetActivatableAbilities())
        {
            // The source has to match too, because the same ability class can be granted by the
            // hero, by an item or by a controller at the same time.
            if (Spec.Ability && Spec.Ability->GetClass() == AbilityClass && Spec.SourceObject == Source)
            {
                Found.Add(&Spec);
            }
        }
        return Found;
    }

    /** The levels of the active effects whose context names the hero as source object. */
    TArray<float> HeroEffectLevels() const
    {
        FGameplayEffectQuery Query;
        // Matches the source object named in the effect's context, so an effect applied directly
        // through the component is left out, even though it acts on the same hero.
        Query.EffectSource = Hero;
        TArray<float> Levels;
        for (const FActiveGameplayEffectHandle& Handle : Component->GetActiveEffects(Query))
        {
            Levels.Add(Component->GetActiveGameplayEffect(Handle)->Spec.GetLevel());
        }
        return Levels;
    }

    struct FExpectedGrant
    {
        const FRPGItemSlot* Slot;
        UClass* AbilityClass;
        int32 Level;
        const UObject* Source;
    };

    void ExpectSlotGrants(std::initializer_list<FExpectedGrant> Expected) const
    {
        for (const FExpectedGrant& Grant : Expected)
        {
            const FString SlotName = FString::Printf("%s %d", *Grant.Slot->ItemType.ToString(), Grant.Slot->SlotNumber);
            const FGameplayAbilitySpec* Spec = SlotSpec(*Grant.Slot);
            // A failed ASSERT leaves only this helper: the remaining grants go unchecked and the
            // calling test continues.
            ASSERT_NE(Spec, nullptr) << *SlotName;
            EXPECT_EQ(Spec->Ability->GetClass(), Grant.AbilityClass) << *SlotName;
            EXPECT_EQ(Spec->Level, Grant.Level) << *SlotName;
            EXPECT_EQ(Spec->SourceObject, Grant.Source) << *SlotName;
        }
    }

    FTestWorld World;
    ATestAbilityHero* Hero = nullptr;
    URPGAbilitySystemComponent* Component = nullptr;
    ATestAbilityController* Controller = nullptr;
    URPGWeaponItem* Weapon = nullptr;
    URPGSkillItem* Skill = nullptr;
    URPGPotionItem* Potion = nullptr;
};

// Possession is the single trigger. The fixture has only filled in data, and all of the grants
// checked below come from this one call.
TEST_F(CharacterAbilities, PossessionGrantsStartupPassiveAndSlottedAbilities)
{
    Controller->Possess(Hero);

    EXPECT_EQ(Hero->bAbilitiesInitialized, 1);
    EXPECT_EQ(Hero->InventorySource.GetObject(), Controller);
    EXPECT_EQ(Component->GetOwnerActor(), Hero);
    EXPECT_EQ(Component->GetAvatarActor(), Hero);

    const TArray<const FGameplayAbilitySpec*> Startup = GrantsOf(UTestStrikeAbility::StaticClass(), Hero);
    ASSERT_EQ(Startup.Num(), 1);
    EXPECT_EQ(Startup[0]->Level, 2);
    EXPECT_EQ(HeroEffectLevels(), TArray<float>({2.0f}));
    EXPECT_TRUE(Component->HasMatchingGameplayTag(CharacterAbilityTag("State.Test.Guarded")));

    // The weapon grants at its own level, the skill at the hero's; the potion has no ability, so its slot keeps
    // the default, as does the empty Skill1.
    ExpectSlotGrants({{&Weapon0, UTestSlashAbility::StaticClass(), 5, Weapon},
                      {&Skill0, UTestSlashAbility::StaticClass(), 2, Skill},
                      {&Skill1, UTestGuardAbility::StaticClass(), 2, Hero},
                      {&Potion0, UTestGuardAbility::StaticClass(), 2, Hero}});
    EXPECT_EQ(Hero->SlottedAbilities.Find(Weapon1), nullptr) << "a slot nothing wants has no entry";
    // One startup ability plus the four slots Weapon0, Skill0, Skill1 and Potion0.
    EXPECT_EQ(Component->GetActivatableAbilities().Num(), 5);
}

// Follows the slots through a move, a removal, an automatic slotting and a load. After each step
// the grants must agree with the items, falling back to the default where a slot is empty.
TEST_F(CharacterAbilities, SlotChangesRefreshTheGrantsBeforeScriptSeesThem)
{
    // Added before possession, so Weapon1 already holds a default grant that the moved axe has to
    // replace.
    Hero->DefaultSlottedAbilities.Add(Weapon1, UTestSlashAbility::StaticClass());
    Controller->Possess(Hero);
    const FGameplayAbilitySpecHandle DefaultWeapon1 = SlotHandle(Weapon1);
    ExpectSlotGrants({{&Weapon1, UTestSlashAbility::StaticClass(), 2, Hero}});

    // Moving the axe empties Weapon0 (no default: nothing granted) and puts the same ability class into Weapon1 with
    // another source object, which is a new grant.
    ASSERT_TRUE(Controller->SetSlottedItem(Weapon1, Weapon));
    EXPECT_FALSE(SlotHandle(Weapon0).IsValid());
    ExpectSlotGrants({{&Weapon1, UTestSlashAbility::StaticClass(), 5, Weapon}});
    EXPECT_NE(SlotHandle(Weapon1), DefaultWeapon1);
    // The replaced grant is gone from the component as well, not merely dropped from the slot map.
    EXPECT_EQ(Component->FindAbilitySpecFromHandle(DefaultWeapon1), nullptr);
    // Weapon1's default was the only slash ability granted with the hero as source.
    EXPECT_TRUE(GrantsOf(UTestSlashAbility::StaticClass(), Hero).IsEmpty());

    // A move raises two events, first for the slot that was emptied and then for the one that was
    // filled. The test controller notes the source granted at that moment, which shows that the
    // refresh had already run.
    ASSERT_EQ(Controller->Sightings.Num(), 2);
    EXPECT_EQ(Controller->Sightings[0].Slot, Weapon0);
    EXPECT_EQ(Controller->Sightings[0].GrantedSource, nullptr);
    EXPECT_EQ(Controller->Sightings[1].Slot, Weapon1);
    EXPECT_EQ(Controller->Sightings[1].GrantedSource, Weapon) << "the script event ran before the refresh";

    // Emptied again, the slot's default comes back.
    Controller->SetSlottedItem(Weapon1, nullptr);
    ExpectSlotGrants({{&Weapon1, UTestSlashAbility::StaticClass(), 2, Hero}});

    // An added item slotted automatically replaces the default of the lowest free slot of its type.
    URPGSkillItem* Ward = MakeItem<URPGSkillItem>("Skill_Ward", UTestGuardAbility::StaticClass(), 1);
    // Skill0 is taken by the fireball, so the item goes to Skill1.
    ASSERT_TRUE(Controller->AddInventoryItem(Ward, 1, 1, true));
    // Ability class and level equal those of the former default. Only the source object changed,
    // from the hero to the item.
    ExpectSlotGrants({{&Skill1, UTestGuardAbility::StaticClass(), 2, Ward}});

    // A load rebuilds the slots without slot events; the loaded event alone refreshes.
    Controller->SlottedItems.Add(Skill0, nullptr);
    Controller->NativeInventoryLoadedEvent.Broadcast();
    // Skill0 has no default to fall back on, so its handle becomes invalid.
    EXPECT_FALSE(SlotHandle(Skill0).IsValid());
    EXPECT_TRUE(GrantsOf(UTestSlashAbility::StaticClass(), Skill).IsEmpty());
}

// A refresh compares the ability and its source, not the level. A grant that still fits is kept
// with its handle, so something already using it is not cut off.
TEST_F(CharacterAbilities, ARefreshKeepsAGrantThatDiffersOnlyInLevel)
{
    Controller->Possess(Hero);
    const FGameplayAbilitySpecHandle Before = SlotHandle(Skill0);

    // Written directly, since SetCharacterLevel would revoke and renew the grants itself.
    Hero->CharacterLevel = 7;
    Controller->NativeInventoryLoadedEvent.Broadcast();

    EXPECT_EQ(SlotHandle(Skill0), Before);
    // Still level 2 although the hero is now level 7: a refresh alone does not bring a grant up to
    // the new level.
    ExpectSlotGrants({{&Skill0, UTestSlashAbility::StaticClass(), 2, Skill}});
}

TEST_F(CharacterAbilities, SetCharacterLevelRefusesTheCurrentLevelAndLevelsBelowOne)
{
    Controller->Possess(Hero);
    const FGameplayAbilitySpecHandle Skill0Before = SlotHandle(Skill0);
    // 2 is the fixture's level; 0 and -1 lie below the lowest level allowed.
    for (const int32 Level : {2, 0, -1})
    {
        EXPECT_FALSE(Hero->SetCharacterLevel(Level)) << Level;
        EXPECT_EQ(Hero->GetCharacterLevel(), 2) << Level;
        // An unchanged handle shows that nothing was revoked and granted again behind the refusal.
        EXPECT_EQ(SlotHandle(Skill0), Skill0Before) << Level;
        EXPECT_EQ(Component->GetActivatableAbilities().Num(), 5) << Level;
    }
}

TEST_F(CharacterAbilities, SetCharacterLevelRegrantsWhatTheHeroGrantedAtTheNewLevel)
{
    Controller->Possess(Hero);
    // Grants and effects from elsewhere are not the hero's to revoke.
    Component->GiveAbility(FGameplayAbilitySpec(UTestStrikeAbility::StaticClass(), 1, INDEX_NONE, Controller));
    // Applied through the component, so its context does not name the hero. HeroEffectLevels
    // leaves it out, and the level change must leave it running.
    Component->ApplyGameplayEffectToSelf(UTestPassiveEffect::StaticClass()->GetDefaultObject<UGameplayEffect>(), 1.0f);
    const FGameplayAbilitySpecHandle Skill0Before = SlotHandle(Skill0);

    EXPECT_TRUE(Hero->SetCharacterLevel(3));

    EXPECT_EQ(Hero->GetCharacterLevel(), 3);
    EXPECT_EQ(Hero->bAbilitiesInitialized, 1);
    const TArray<const FGameplayAbilitySpec*> Startup = GrantsOf(UTestStrikeAbility::StaticClass(), Hero);
    ASSERT_EQ(Startup.Num(), 1);
    EXPECT_EQ(Startup[0]->Level, 3);
    const TArray<const FGameplayAbilitySpec*> Foreign = GrantsOf(UTestStrikeAbility::StaticClass(), Controller);
    ASSERT_EQ(Foreign.Num(), 1);
    EXPECT_EQ(Foreign[0]->Level, 1);
    EXPECT_EQ(HeroEffectLevels(), TArray<float>({3.0f}));
    // The hero's renewed passive effect and the foreign one. A third would mean that the level 2
    // effect had not been removed.
    EXPECT_EQ(Component->GetNumActiveGameplayEffects(), 2);

    // Unlike a refresh, a level change revokes first, so the same item gets a new handle.
    EXPECT_NE(SlotHandle(Skill0), Skill0Before);
    // The weapon keeps its own level 5; the skill and both defaults move from 2 to 3.
    ExpectSlotGrants({{&Weapon0, UTestSlashAbility::StaticClass(), 5, Weapon},
                      {&Skill0, UTestSlashAbility::StaticClass(), 3, Skill},
                      {&Skill1, UTestGuardAbility::StaticClass(), 3, Hero},
                      {&Potion0, UTestGuardAbility::StaticClass(), 3, Hero}});
    // The hero's five grants plus the foreign one.
    EXPECT_EQ(Component->GetActivatableAbilities().Num(), 6);
}

TEST_F(CharacterAbilities, WithoutAuthorityTheLevelChangesAndNothingIsGranted)
{
    // The role must be set before possession, because possession would otherwise grant everything
    // at once.
    Hero->SetRole(ROLE_SimulatedProxy);
    Controller->Possess(Hero);
    EXPECT_EQ(Hero->bAbilitiesInitialized, 0);

    // The call still returns true: the level is stored without authority, and only the granting
    // depends on it.
    EXPECT_TRUE(Hero->SetCharacterLevel(4));
    EXPECT_EQ(Hero->GetCharacterLevel(), 4);
    EXPECT_EQ(Hero->bAbilitiesInitialized, 0);
    EXPECT_TRUE(Component->GetActivatableAbilities().IsEmpty());
    EXPECT_EQ(Component->GetNumActiveGameplayEffects(), 0);

    Controller->SetSlottedItem(Weapon1, Weapon);
    // The map is not even given entries with invalid handles, so a slot event without authority
    // changes nothing here.
    EXPECT_TRUE(Hero->SlottedAbilities.IsEmpty());
}

// A level change runs the same granting as possession, so the abilities can be initialised before
// any controller exists.
TEST_F(CharacterAbilities, SetCharacterLevelBeforePossessionGrantsAtOnce)
{
    EXPECT_TRUE(Hero->SetCharacterLevel(3));
    EXPECT_EQ(Hero->bAbilitiesInitialized, 1);
    EXPECT_EQ(GrantsOf(UTestStrikeAbility::StaticClass(), Hero).Num(), 1);
    ExpectSlotGrants({{&Skill1, UTestGuardAbility::StaticClass(), 3, Hero}});
    // The entries are Skill1 and Potion0, the two slots with a default.
    EXPECT_EQ(Hero->SlottedAbilities.Num(), 2) << "no inventory yet: only the defaults";
}

TEST_F(CharacterAbilities, UnpossessionDropsTheBindingsAndKeepsTheGrants)
{
    Controller->Possess(Hero);
    ASSERT_TRUE(Controller->NativeSlotChangedEvent.IsBoundToObject(Hero));
    ASSERT_TRUE(Controller->NativeInventoryLoadedEvent.IsBoundToObject(Hero));
    // Kept to show below that this very grant survives, not just one like it.
    const FGameplayAbilitySpecHandle WeaponGrant = SlotHandle(Weapon0);

    Controller->UnPossess();

    EXPECT_FALSE(Controller->NativeSlotChangedEvent.IsBoundToObject(Hero));
    EXPECT_FALSE(Controller->NativeInventoryLoadedEvent.IsBoundToObject(Hero));
    EXPECT_EQ(Hero->InventorySource.GetObject(), nullptr);
    // Object and interface are stored side by side in the reference, so both have to be cleared.
    EXPECT_EQ(Hero->InventorySource.GetInterface(), nullptr);
    EXPECT_EQ(Hero->GetController(), Controller) << "the pawn's own unpossession does not run";
    EXPECT_EQ(Component->GetActivatableAbilities().Num(), 5);
    EXPECT_EQ(Hero->bAbilitiesInitialized, 1);

    // The slot really is emptied, but the hero no longer listens. The handle therefore stays the
    // same and still finds its grant.
    Controller->SetSlottedItem(Weapon0, nullptr);
    EXPECT_EQ(SlotHandle(Weapon0), WeaponGrant);
    EXPECT_NE(Component->FindAbilitySpecFromHandle(WeaponGrant), nullptr);
}

TEST_F(CharacterAbilities, AControllerWithoutTheInventoryLeavesOnlyTheDefaults)
{
    AAIController* Brain = World.Spawn<AAIController>();
    Brain->Possess(Hero);

    // The controller is kept as the object, but without its interface part there is no inventory.
    EXPECT_EQ(Hero->InventorySource.GetObject(), Brain);
    EXPECT_EQ(Hero->InventorySource.GetInterface(), nullptr);
    // Startup abilities do not depend on the inventory, so they are granted under any controller.
    EXPECT_EQ(GrantsOf(UTestStrikeAbility::StaticClass(), Hero).Num(), 1);
    ExpectSlotGrants(
        {{&Skill1, UTestGuardAbility::StaticClass(), 2, Hero}, {&Potion0, UTestGuardAbility::StaticClass(), 2, Hero}});
    EXPECT_EQ(Hero->SlottedAbilities.Num(), 2);
}

TEST_F(CharacterAbilities, OnRepControllerRefreshesTheActorInfo)
{
    APlayerController* Remote = World.Spawn<APlayerController>();
    // Sets the field directly, as replication does on a client, and then calls the notification by
    // hand.
    Hero->Controller = Remote;

    Hero->OnRep_Controller();

    // The notification also sets the controller's pawn, which the assignment above did not do.
    EXPECT_EQ(Remote->GetPawn(), Hero);
    // The component caches the player controller in its actor info, which would keep the old value
    // without the refresh.
    EXPECT_EQ(Component->AbilityActorInfo->PlayerController.Get(), Remote);
}

// Activation fails for a slot without an entry, for an entry whose handle is invalid, for an
// ability already running and for a tag that no grant has.
TEST_F(CharacterAbilities, ActivationBySlotAndByTag)
{
    Controller->Possess(Hero);

    EXPECT_FALSE(Hero->ActivateAbilitiesWithItemSlot(FRPGItemSlot(FPrimaryAssetType("Weapon"), 7), true))
        << "never granted";
    EXPECT_TRUE(Hero->ActivateAbilitiesWithItemSlot(Skill0, true));
    EXPECT_TRUE(SlotSpec(Skill0)->IsActive());
    // Relies on the ability staying active after the first call instead of ending itself.
    EXPECT_FALSE(Hero->ActivateAbilitiesWithItemSlot(Skill0, true)) << "already running, no retrigger";

    Controller->SetSlottedItem(Weapon0, nullptr);
    // The entry outlives the item: a refresh invalidates the handle but keeps the key. This is a
    // different path from slot 7 above, which never had an entry.
    ASSERT_NE(Hero->SlottedAbilities.Find(Weapon0), nullptr);
    EXPECT_FALSE(Hero->ActivateAbilitiesWithItemSlot(Weapon0, true)) << "an entry with the invalid handle";

    EXPECT_FALSE(Hero->ActivateAbilitiesWithTags(CharacterAbilityTags({"Ability.Test.Unknown"}), true));
    EXPECT_TRUE(Hero->ActivateAbilitiesWithTags(CharacterAbilityTags({"Ability.Test.Strike"}), true));
    EXPECT_TRUE(GrantsOf(UTestStrikeAbility::StaticClass(), Hero)[0]->IsActive());

    TArray<URPGGameplayAbility*> Strikes;
    Hero->GetActiveAbilitiesWithTags(CharacterAbilityTags({"Ability.Test.Strike"}), Strikes);
    ASSERT_EQ(Strikes.Num(), 1);
    // The result lists the running instance itself, not the class default the grant was made from.
    EXPECT_EQ(Strikes[0], GrantsOf(UTestStrikeAbility::StaticClass(), Hero)[0]->GetPrimaryInstance());
}

TEST_F(CharacterAbilities, ActiveAbilitiesOfASlotAreAppendedReplicatedFirst)
{
    Controller->Possess(Hero);
    // Fetched again as a non-const pointer, because the test adds instances to the grant by hand.
    FGameplayAbilitySpec* Spec = Component->FindAbilitySpecFromHandle(SlotHandle(Weapon0));
    ASSERT_NE(Spec, nullptr);
    // Granting has already created one replicated instance, which must come first in the result.
    ASSERT_EQ(Spec->ReplicatedInstances.Num(), 1);
    // Non-replicated instances next to the replicated one: one of the game's class, one of the engine's.
    URPGGameplayAbility* GameInstance = NewObject<UTestGuardAbility>(Hero);
    Spec->NonReplicatedInstances.Add(GameInstance);
    Spec->NonReplicatedInstances.Add(NewObject<UTestPlainEngineAbility>(Hero));
    // Put into the output array before the call, to show that results are appended and earlier
    // content stays.
    URPGGameplayAbility* Earlier =
        Cast<URPGGameplayAbility>(GrantsOf(UTestStrikeAbility::StaticClass(), Hero)[0]->GetPrimaryInstance());

    TArray<URPGGameplayAbility*> Abilities{Earlier};
    Hero->GetActiveAbilitiesWithItemSlot(Weapon0, Abilities);

    // The engine's plain ability is not of the game's class, so its cast gives null and the null
    // is appended too; callers have to expect null entries. GameInstance was never activated and
    // is listed all the same, so the list goes by instances and not by whether they run.
    const TArray<URPGGameplayAbility*> Expected{Earlier, Cast<URPGGameplayAbility>(Spec->ReplicatedInstances[0]),
                                                GameInstance, nullptr};
    EXPECT_EQ(Abilities, Expected);

    Hero->GetActiveAbilitiesWithItemSlot(Weapon1, Abilities);
    EXPECT_EQ(Abilities.Num(), 4) << "a slot without entry appends nothing";
}

// Covers the outcomes in turn: no tags leaves the outputs untouched, tags without an active effect
// set them to 0, and a match reports the effect that ends last.
TEST_F(CharacterAbilities, CooldownRemainingForTag)
{
    const FGameplayTagContainer CooldownTags = CharacterAbilityTags({"Cooldown.Test.Slash", "Cooldown.Test.Bash"});
    const UGameplayEffect* Long = UTestLongCooldownEffect::StaticClass()->GetDefaultObject<UGameplayEffect>();
    const UGameplayEffect* Short = UTestShortCooldownEffect::StaticClass()->GetDefaultObject<UGameplayEffect>();

    // Recognisable starting values, so an untouched output can be told from one set to 0.
    float TimeRemaining = 7.0f;
    float CooldownDuration = 8.0f;
    EXPECT_FALSE(Hero->GetCooldownRemainingForTag(FGameplayTagContainer(), TimeRemaining, CooldownDuration));
    EXPECT_EQ(TimeRemaining, 7.0f);
    EXPECT_EQ(CooldownDuration, 8.0f);

    EXPECT_FALSE(Hero->GetCooldownRemainingForTag(CooldownTags, TimeRemaining, CooldownDuration));
    EXPECT_EQ(TimeRemaining, 0.0f);
    EXPECT_EQ(CooldownDuration, 0.0f);

    // 64 s at 0 and 63 s a second later end at the same time: the first one's duration is reported.
    Component->ApplyGameplayEffectToSelf(Long, 1.0f);
    // Sixty frames make one second here: the 64 s cooldown has 63 s left when the 63 s one starts.
    World.Tick(60);
    Component->ApplyGameplayEffectToSelf(Short, 1.0f);
    const TArray<TPair<float, float>> Pairs = Component->GetActiveEffectsTimeRemainingAndDuration(
        FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(CooldownTags));
    ASSERT_EQ(Pairs.Num(), 2);
    // The tie rule is only put to the test if both remaining times are exactly equal, so this is
    // checked first.
    ASSERT_EQ(Pairs[0].Key, Pairs[1].Key) << "the two cooldowns must end together for this case";

    EXPECT_TRUE(Hero->GetCooldownRemainingForTag(CooldownTags, TimeRemaining, CooldownDuration));
    EXPECT_EQ(TimeRemaining, Pairs[0].Key);
    EXPECT_EQ(CooldownDuration, 64.0f);

    EXPECT_TRUE(Hero->GetCooldownRemainingForTag(CharacterAbilityTags({"Cooldown.Test.Bash"}), TimeRemaining,
                                                 CooldownDuration));
    // Asking for one tag leaves the 64 s cooldown out of the comparison.
    EXPECT_EQ(CooldownDuration, 63.0f);
}

TEST_F(CharacterAbilities, CooldownRemainingTakesTheLongestEvenWhenLater)
{
    // The shorter cooldown is applied first, so simply taking the first match would give the wrong
    // result.
    Component->ApplyGameplayEffectToSelf(UTestShortCooldownEffect::StaticClass()->GetDefaultObject<UGameplayEffect>(),
                                         1.0f);
    Component->ApplyGameplayEffectToSelf(UTestLongCooldownEffect::StaticClass()->GetDefaultObject<UGameplayEffect>(),
                                         1.0f);
    World.Tick(30);

    float TimeRemaining = 0.0f;
    float CooldownDuration = 0.0f;
    EXPECT_TRUE(Hero->GetCooldownRemainingForTag(CharacterAbilityTags({"Cooldown.Test.Slash", "Cooldown.Test.Bash"}),
                                                 TimeRemaining, CooldownDuration));
    // Thirty frames are half a second: 64 - 0.5 = 63.5, against 62.5 for the shorter one.
    EXPECT_NEAR(TimeRemaining, 63.5f, 1.0e-3f);
    EXPECT_EQ(CooldownDuration, 64.0f);
}

// Script may trigger and query abilities, but the single granting and revoking steps stay native,
// so a graph cannot run them out of order.
TEST_F(CharacterAbilities, ScriptSeesTheActivationFunctionsAndNotTheNativeSteps)
{
    const char* const ScriptCallable[] = {
        "SetCharacterLevel",         "ActivateAbilitiesWithItemSlot", "GetActiveAbilitiesWithItemSlot",
        "ActivateAbilitiesWithTags", "GetActiveAbilitiesWithTags",    "GetCooldownRemainingForTag"};
    for (const char* Name : ScriptCallable)
    {
        const UFunction* Function = Hero->FindFunction(FName(Name));
        ASSERT_NE(Function, nullptr) << Name;
        EXPECT_TRUE(Function->HasAnyFunctionFlags(EFunctionFlags::BlueprintCallable)) << Name;
    }
    // The virtual flag is what distinguishes this function among those callable from script.
    EXPECT_TRUE(Hero->FindFunction(FName("SetCharacterLevel"))->HasAnyFunctionFlags(EFunctionFlags::Virtual));

    const char* const NativeOnly[] = {"GrantStartupAbilities", "RevokeStartupAbilities", "CollectSlottedAbilitySpecs",
                                      "GrantSlottedAbilities", "RevokeSlottedAbilities", "RefreshSlottedAbilities"};
    for (const char* Name : NativeOnly)
    {
        // Null means that the step is not known to reflection at all, so a call by name cannot
        // reach it.
        EXPECT_EQ(Hero->FindFunction(FName(Name)), nullptr) << Name;
    }

    // Called by name, as a script graph calls it.
    Controller->Possess(Hero);
    EXPECT_TRUE(Hero->CallFunctionByName<bool>(FName("SetCharacterLevel"), 4));
    // The hero was possessed at level 2, so a skill grant at 4 shows that the call by name renewed
    // the grants and did not just store the number.
    ExpectSlotGrants({{&Skill0, UTestSlashAbility::StaticClass(), 4, Skill}});
}
} // namespace
