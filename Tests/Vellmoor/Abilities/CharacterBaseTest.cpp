/*
 * Checks the character base class: its state when built, its attribute getters, its team, the
 * events and walk speed that follow from effects, and its replicated properties. Tests that need
 * just a character spawn one in their own FTestWorld, while those that apply effects mostly use
 * the CombatTest fixture's Target. There, SetHealth, SetMana and SetBase prepare attributes,
 * Strike applies an effect, and Target records the notifications that Summary returns.
 * SetAbilitiesInitialized decides which notifications get through, so it is called before the
 * strike under test.
 */
#include "CombatFixture.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/Replication.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/GameFramework/AIController.h"
#include "Engine/GameFramework/PlayerController.h"

namespace
{
using FAttributes = URPGAttributeSet;

TEST(RPGCharacterBase, FreshCharacterHasItsDefaultsComponentAndAttributeSet)
{
    FTestWorld World;
    const FVector SpawnedAt(100.0f, 200.0f, 300.0f);
    ATestCombatant* Character = World.Spawn<ATestCombatant>(SpawnedAt);

    EXPECT_EQ(Character->GetCharacterLevel(), 1);
    EXPECT_EQ(Character->GetGenericTeamId(), FGenericTeamId(1));
    EXPECT_EQ(Character->TurnRateGamepad, 45.0f);
    EXPECT_EQ(Character->InitialLocation, FVector::ZeroVector) << "taken before the spawn placed the capsule";
    EXPECT_EQ(Character->GetActorLocation(), SpawnedAt);
    EXPECT_FALSE(Character->bIsMainMenuCharacter);
    EXPECT_FALSE(Character->bBlockedMovement);
    EXPECT_FALSE(Character->bMarkedForRespawn);
    EXPECT_FALSE(Character->bIsPlayer);
    EXPECT_EQ(Character->InputConfig, nullptr);
    EXPECT_EQ(Character->GetAbilitiesInitialized(), 0);
    EXPECT_EQ(Character->CountAbilityEntries(), 0);
    EXPECT_FALSE(Character->HasInventorySource());

    UAbilitySystemComponent* Component = Character->GetAbilitySystemComponent();
    ASSERT_NE(Component, nullptr);
    EXPECT_TRUE(Component->IsA<URPGAbilitySystemComponent>());
    EXPECT_EQ(Component->GetName(), "AbilitySystemComponent");
    EXPECT_EQ(Component->GetOuter(), Character);
    EXPECT_TRUE(Component->GetIsReplicated());
    // Owner and avatar are both the character although no controller has possessed it in this
    // test.
    EXPECT_EQ(Component->GetOwnerActor(), Character);
    EXPECT_EQ(Component->GetAvatarActor(), Character);

    const URPGAttributeSet* Set = Character->GetAttributeSet();
    ASSERT_NE(Set, nullptr);
    EXPECT_EQ(Set->GetName(), "AttributeSet");
    EXPECT_EQ(Set->GetOuter(), Character);
    // The component lists non-const sets while the character's getter returns a const one, hence
    // the cast for the comparison.
    EXPECT_EQ(Component->GetSpawnedAttributes(), (TArray<UAttributeSet*>{const_cast<URPGAttributeSet*>(Set)}));
    EXPECT_EQ(Set->GetOwningAbilitySystemComponent(), Component);

    // Nothing in this test sets health, so 1 is the starting value, and a fresh character does not
    // read as dead.
    EXPECT_EQ(Character->GetHealth(), 1.0f);
    EXPECT_EQ(Character->CallFunctionByName<float>(FName("GetHealth")), 1.0f) << "script reads it too";
    EXPECT_EQ(Character->CallFunctionByName<int32>(FName("GetCharacterLevel")), 1);
}

TEST(RPGCharacterBase, InheritsTheGameConfigurationCategory)
{
    EXPECT_EQ(ARPGCharacterBase::StaticClass()->GetConfigName(), FName("Game"));
}

TEST(RPGCharacterBase, ClassDefaultObjectIsBuiltLikeAnInstance)
{
    FTestWorld World;
    // The class default object is constructed without being spawned into a world, so the component
    // and the attribute set have to come from construction and not from a spawn step.
    const auto* Default = Cast<ATestCombatant>(ATestCombatant::StaticClass()->GetDefaultObject());
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Default->GetCharacterLevel(), 1);
    EXPECT_EQ(Default->InitialLocation, FVector::ZeroVector);
    ASSERT_NE(Default->GetAttributeSet(), nullptr);
    EXPECT_EQ(Default->GetHealth(), 1.0f);
    EXPECT_NE(Default->GetAbilitySystemComponent(), nullptr);
}

TEST_F(CombatTest, GettersReadCurrentValuesAndHealthReadsZeroOnceDead)
{
    SetHealth(Target, 20.0f, 100.0f);
    SetMana(Target, 5.0f, 50.0f);
    SetBase(Target, FAttributes::GetMoveSpeedAttribute(), 300.0f);
    // Doubling maximum health keeps the health ratio: 20 of 100 becomes 40 of 200.
    const FActiveGameplayEffectHandle Buff = Strike(UTestMaxHealthDoubledBuff::StaticClass(), Target);

    EXPECT_EQ(Target->GetMaxHealth(), 200.0f) << "the current value, with the active buff";
    EXPECT_EQ(Target->GetHealth(), 40.0f);
    EXPECT_EQ(Target->GetMana(), 5.0f);
    EXPECT_EQ(Target->GetMaxMana(), 50.0f);
    EXPECT_EQ(Target->GetMoveSpeed(), 300.0f);

    // The first hit takes 40 to 10. The second would give -20, but health stops at 0.
    Strike(UTestDamage30Effect::StaticClass(), Target);
    Strike(UTestDamage30Effect::StaticClass(), Target);
    EXPECT_EQ(Target->GetHealth(), 0.0f) << "exactly 0 is what tells the dead";
    // Removing the buff lowers the maximum again, and this must not bring a dead character back
    // above 0.
    AbilitySystemOf(Target)->RemoveActiveGameplayEffect(Buff);
    EXPECT_EQ(Target->GetHealth(), 0.0f);
}

TEST_F(CombatTest, CharacterWithoutAnAttributeSetCountsAsAlive)
{
    // Health is set to 0 first, so the 1 read below cannot come from the attribute; it is the
    // getter's answer when there is no set.
    SetHealth(Target, 0.0f, 100.0f);
    Target->ForgetAttributeSet();
    EXPECT_EQ(Target->GetHealth(), 1.0f);
}

// Team.

TEST(RPGCharacterBase, TeamIsZeroUnderAPlayerControllerAndOneOtherwise)
{
    struct FCase
    {
        const char* Name;
        int32 Team;
    };
    // The kind of controller decides the team, not the team the controller holds: an AI controller
    // set to team 0 still gives its character team 1.
    const FCase Cases[] = {{"player", 0},
                           {"ai", 1},
                           {"ai on team 0", 1},
                           {"nobody", 1},
                           // The character's unpossession keeps the pawn's controller, so the team stays.
                           {"player, then unpossessed", 0}};
    for (const FCase& Case : Cases)
    {
        FTestWorld World;
        ATestCombatant* Character = World.Spawn<ATestCombatant>();
        // The start of the name picks the controller and its ending adds the unpossession, so the
        // last case runs the player branch first. A name matching neither, such as "nobody",
        // leaves the character without a controller.
        const FString Name(Case.Name);
        if (Name.StartsWith("player"))
        {
            World.Spawn<APlayerController>()->Possess(Character);
        }
        else if (Name.StartsWith("ai"))
        {
            AAIController* Controller = World.Spawn<AAIController>();
            if (Name == "ai on team 0")
            {
                Controller->SetGenericTeamId(FGenericTeamId(0));
            }
            Controller->Possess(Character);
        }
        if (Name.EndsWith("then unpossessed"))
        {
            Character->GetController()->UnPossess();
        }

        // The team is read through the engine's team interface, so this also checks that the
        // character can be cast to it.
        const IGenericTeamAgentInterface* Agent = Cast<IGenericTeamAgentInterface>(Character);
        ASSERT_NE(Agent, nullptr) << Case.Name;
        EXPECT_EQ(Agent->GetGenericTeamId().GetId(), Case.Team) << Case.Name;
    }
}

TEST(RPGCharacterBase, AttitudeComparesTheTeams)
{
    FTestWorld World;
    ATestCombatant* Hero = World.Spawn<ATestCombatant>();
    ATestCombatant* Goblin = World.Spawn<ATestCombatant>();
    ATestCombatant* Orc = World.Spawn<ATestCombatant>();
    World.Spawn<APlayerController>()->Possess(Hero);
    World.Spawn<AAIController>()->Possess(Goblin);

    // Hero is on team 0 through its player controller and Goblin on team 1 through its AI
    // controller. Orc has no controller and also counts as team 1, so it is Goblin's friend.
    EXPECT_EQ(Hero->GetTeamAttitudeTowards(*Goblin), ETeamAttitude::Hostile);
    EXPECT_EQ(Goblin->GetTeamAttitudeTowards(*Orc), ETeamAttitude::Friendly);
    // The call changes nothing, because the team is worked out from the controller each time it is
    // asked for.
    Hero->SetGenericTeamId(FGenericTeamId(1));
    EXPECT_EQ(Hero->GetGenericTeamId(), FGenericTeamId(0)) << "the character stores no team";
}

// Notifications before and after the abilities are initialised.

struct FGateCase
{
    // Name only labels failures. The two arrays hold the events expected from one strike with the
    // flag off and on, and they are compared in order, so OnDamaged has to come before
    // OnHealthChanged.
    const char* Name;
    UClass* Effect;
    TArray<FEventSummary> Uninitialised;
    TArray<FEventSummary> Initialised;
};

TEST_F(CombatTest, HealthManaAndMoveSpeedEventsWaitForTheAbilitiesButDamageDoesNot)
{
    // clang-format off
    const FGateCase Cases[] = {
        {"damage", UTestDamage30Effect::StaticClass(), {{"OnDamaged", 30}},
         {{"OnDamaged", 30}, {"OnHealthChanged", -30}}},
        {"healing", UTestHeal40Effect::StaticClass(), {}, {{"OnHealthChanged", 40}}},
        {"mana", UTestMana30Effect::StaticClass(), {}, {{"OnManaChanged", 30}}},
        {"move speed", UTestMoveSpeed399Effect::StaticClass(), {}, {{"OnMoveSpeedChanged", 399}}},
    };
    // clang-format on
    for (const FGateCase& Case : Cases)
    {
        for (const bool bInitialised : {false, true})
        {
            SCOPED_TRACE(testing::Message() << Case.Name << (bInitialised ? ", initialised" : ", not initialised"));
            // Attributes are put back for each run, with room for the whole change: damage takes
            // 50 to 20, healing takes 50 to 90 and mana goes from 0 to 30, so no limit shortens
            // the reported amount.
            SetHealth(Target, 50.0f, 100.0f);
            SetMana(Target, 0.0f, 100.0f);
            SetBase(Target, FAttributes::GetMoveSpeedAttribute(), 1.0f);
            Target->SetAbilitiesInitialized(bInitialised);
            // Clears anything the setup recorded, so the summary holds just what the strike
            // caused.
            Target->Events.Reset();

            Strike(Case.Effect, Target);

            EXPECT_EQ(Target->Summary(), bInitialised ? Case.Initialised : Case.Uninitialised);
        }
    }
}

TEST_F(CombatTest, MaxWalkSpeedFollowsMoveSpeedEvenBeforeTheAbilitiesAndNothingIsHeldBack)
{
    UCharacterMovementComponent* Movement = Target->GetCharacterMovement();
    Target->SetAbilitiesInitialized(false);

    // Move speed goes from 1 to 400. The walk speed is updated although the flag is off; only the
    // event is withheld.
    Strike(UTestMoveSpeed399Effect::StaticClass(), Target);
    EXPECT_EQ(Movement->MaxWalkSpeed, 400.0f);
    EXPECT_TRUE(Target->Events.IsEmpty());

    // Turning the flag on does not replay the withheld change of 399, so the next strike reports
    // -50 alone.
    Target->SetAbilitiesInitialized(true);
    Strike(UTestMoveSpeedMinus50Effect::StaticClass(), Target);
    EXPECT_EQ(Movement->MaxWalkSpeed, 350.0f);
    ASSERT_EQ(Target->Summary(), (TArray<FEventSummary>{{"OnMoveSpeedChanged", -50.0f}}))
        << "the change, not the new speed, and nothing left over from before";
    // The listener already sees 350, so the walk speed has to be written before the event is sent.
    EXPECT_EQ(Target->Events[0].MaxWalkSpeedSeen, 350.0f);

    // SetBase writes the attribute without executing an effect, so the movement component keeps
    // its 350.
    SetBase(Target, FAttributes::GetMoveSpeedAttribute(), 100.0f);
    EXPECT_EQ(Movement->MaxWalkSpeed, 350.0f) << "only executed changes reach the movement";
}

TEST_F(CombatTest, MaxWalkSpeedIsReadThroughTheVirtualGetter)
{
    // The same effect gives a plain combatant 400. Getting 800 here shows that the walk speed
    // comes from the overridable getter and not straight from the attribute.
    ATestSwiftCombatant* Swift = World.Spawn<ATestSwiftCombatant>();
    Strike(UTestMoveSpeed399Effect::StaticClass(), Swift);
    EXPECT_EQ(Swift->GetCharacterMovement()->MaxWalkSpeed, 800.0f);
}

// Replication.

TEST(RPGCharacterBase, ReplicatesTheEngineCharactersPropertiesThenTheLevel)
{
    FTestWorld World;
    const ATestCombatant* Character = World.Spawn<ATestCombatant>();
    TArray<FLifetimeProperty> Props;
    Character->GetLifetimeReplicatedProps(Props);
    // The qualified call bypasses the override and gives the engine's own list as a baseline. The
    // override has to call its parent first, or these entries would be missing or out of place.
    TArray<FLifetimeProperty> EngineProps;
    Character->ACharacter::GetLifetimeReplicatedProps(EngineProps);

    // An empty baseline would let the loop below pass without comparing anything.
    ASSERT_FALSE(EngineProps.IsEmpty());
    ASSERT_EQ(Props.Num(), EngineProps.Num() + 1);
    for (int32 Index = 0; Index < EngineProps.Num(); ++Index)
    {
        EXPECT_EQ(Props[Index].Property, EngineProps[Index].Property) << Index;
        EXPECT_EQ(Props[Index].Condition, EngineProps[Index].Condition) << Index;
    }
    // The level is the one added property. With no condition it is sent to all connections the
    // character replicates to, and as it is not push based, changes are found by comparison
    // without being marked dirty.
    const FLifetimeProperty& Level = Props.Last();
    EXPECT_EQ(Level.GetPropertyName(), FName("CharacterLevel"));
    EXPECT_EQ(Level.Condition, ELifetimeCondition::COND_None);
    EXPECT_FALSE(Level.bIsPushBased);
    EXPECT_TRUE(Level.Property->GetRepNotifyFunc().IsNone()) << "the level replicates without a notify";
    // The property belongs to the base class and not to the test subclass, so other subclasses
    // inherit it.
    EXPECT_EQ(Level.Property->GetOwnerStruct(), ARPGCharacterBase::StaticClass());
}
} // namespace
