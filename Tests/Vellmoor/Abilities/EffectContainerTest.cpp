/*
 * Tests how a container spec gathers its targets: AppendTargets turns each hit into an entry of
 * its own and the actors of one call into a single array entry behind them. Describe renders the
 * target data as strings, so order and grouping can be compared at once. A table covers single
 * calls on an empty spec, and the fixture tests cover repeated calls and copies that share
 * entries.
 */
#include "Abilities/RPGGameplayEffectContainer.h"
#include "Abilities/RPGGameplayEffectContainerSpec.h"
#include "AbilityTestFixture.h"

namespace
{
struct FAppendCase
{
    const char* Name;
    // The hits are made without an actor and numbered from 1, so a count of 2 reads "hit 1 on
    // null", "hit 2 on null".
    int32 HitCount;
    /** Actor names; "null" passes a null actor. */
    std::vector<const char*> Actors;
    std::vector<std::string> Expected;
};

TEST(EffectContainerSpec, AppendTargetsAddsOneEntryPerHitThenOneActorArray)
{
    const FAppendCase Cases[] = {
        {"two hits and three actors",
         2,
         {"Red", "Green", "Blue"},
         {"hit 1 on null", "hit 2 on null", "actors Red Green Blue"}},
        {"one actor", 0, {"Red"}, {"actors Red"}},
        {"two hits", 2, {}, {"hit 1 on null", "hit 2 on null"}},
        {"a null actor keeps its place", 0, {"Red", "null", "Blue"}, {"actors Red null Blue"}},
        {"nothing", 0, {}, {}},
    };
    for (const FAppendCase& Case : Cases)
    {
        // A new scene for each case keeps actors and their names from carrying over into the next.
        FAbilityTestScene Scene;
        TMap<FString, AActor*> ActorsByName;
        for (const char* ActorName : {"Red", "Green", "Blue"})
        {
            AActor* Actor = Scene.World.Spawn<AActor>();
            Scene.NameActor(Actor, ActorName);
            ActorsByName.Add(ActorName, Actor);
        }
        TArray<FHitResult> Hits;
        for (int32 Index = 1; Index <= Case.HitCount; ++Index)
        {
            Hits.Add(FAbilityTestScene::HitOn(nullptr, static_cast<float>(Index)));
        }
        TArray<AActor*> Actors;
        for (const char* ActorName : Case.Actors)
        {
            // "null" is never added to the map, and FindRef gives a null pointer for a missing
            // key, which is how the null actor gets into the list.
            Actors.Add(ActorsByName.FindRef(ActorName));
        }

        FRPGGameplayEffectContainerSpec Spec;
        ASSERT_FALSE(Spec.HasTargetData()) << Case.Name;
        Spec.AppendTargets(Hits, Actors);
        EXPECT_EQ(Scene.Describe(Spec.TargetData), Case.Expected) << Case.Name;
        // With neither hits nor actors there must be no entry at all, so an empty actor array
        // would fail here.
        EXPECT_EQ(Spec.HasTargetData(), !Case.Expected.empty()) << Case.Name;
        EXPECT_FALSE(Spec.HasEffectSpecs()) << Case.Name << ": the effect specs are not touched";
    }
}

class EffectContainerSpecTest : public AbilityTest
{
protected:
    EffectContainerSpecTest()
    {
        Red = World.Spawn<AActor>();
        NameActor(Red, "Red");
        Fighter = SpawnFighter("Fighter");
    }

    /** A spec of the attack buff made by the fighter's component. */
    FGameplayEffectSpecHandle MakeEffectSpec() const
    {
        UAbilitySystemComponent* Component = ComponentOf(Fighter);
        return Component->MakeOutgoingSpec(UTestAttackBuffEffect::StaticClass(), 1.0f, Component->MakeEffectContext());
    }

    AActor* Red = nullptr;
    ATestFighter* Fighter = nullptr;
};

TEST_F(EffectContainerSpecTest, EarlierEntriesStayInFrontAndEachCallMakesItsOwnActorArray)
{
    FRPGGameplayEffectContainerSpec Spec;
    const FGameplayEffectSpecHandle EffectSpec = MakeEffectSpec();
    Spec.TargetGameplayEffectSpecs.Add(EffectSpec);

    Spec.AppendTargets({HitOn(Fighter, 1.0f)}, {Red});
    // Repeats the same actor without hits. The result must hold two separate "actors Red" entries,
    // neither merged nor dropped as a duplicate.
    Spec.AppendTargets({}, {Red});
    Spec.AppendTargets({HitOn(Red, 2.0f)}, {});

    EXPECT_EQ(Describe(Spec.TargetData),
              (std::vector<std::string>{"hit 1 on Fighter", "actors Red", "actors Red", "hit 2 on Red"}));
    ASSERT_EQ(Spec.TargetGameplayEffectSpecs.Num(), 1);
    // Appending targets must leave the effect specs as they were, down to the same handle.
    EXPECT_EQ(Spec.TargetGameplayEffectSpecs[0], EffectSpec);
    EXPECT_TRUE(Spec.HasEffectSpecs());
}

TEST_F(EffectContainerSpecTest, CopiesShareTheirEntriesAndOnlyTheExtendedCopyGrows)
{
    // Declared outside the inner block so that it outlives Original, which the checks after the
    // block depend on.
    FRPGGameplayEffectContainerSpec Copy;
    {
        FRPGGameplayEffectContainerSpec Original;
        Original.TargetGameplayEffectSpecs.Add(MakeEffectSpec());
        Original.AppendTargets({HitOn(Fighter, 1.0f)}, {});

        Copy = Original;
        Copy.AppendTargets({}, {Red});

        EXPECT_EQ(Describe(Original.TargetData), (std::vector<std::string>{"hit 1 on Fighter"}));
        EXPECT_EQ(Describe(Copy.TargetData), (std::vector<std::string>{"hit 1 on Fighter", "actors Red"}));
        // Comparing pointers shows the copy is shallow: the lists are separate, but a change made
        // inside a shared entry would be seen through both specs.
        EXPECT_EQ(Copy.TargetData.Data[0].Get(), Original.TargetData.Data[0].Get()) << "the entry is shared";
        EXPECT_EQ(Copy.TargetGameplayEffectSpecs[0].Data.Get(), Original.TargetGameplayEffectSpecs[0].Data.Get())
            << "the effect spec is shared";
    }
    EXPECT_EQ(Describe(Copy.TargetData), (std::vector<std::string>{"hit 1 on Fighter", "actors Red"}))
        << "the copy keeps the shared entries alive after the original is gone";
    ASSERT_TRUE(Copy.TargetGameplayEffectSpecs[0].IsValid());
    // Reads through the shared spec once Original is destroyed, so the copy's handle alone must
    // keep the data alive.
    EXPECT_EQ(Copy.TargetGameplayEffectSpecs[0].Data->Def, UTestAttackBuffEffect::StaticClass()->GetDefaultObject());
}
} // namespace
