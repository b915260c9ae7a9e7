/*
 * Checks that an actor joins the garbage collector's root set when it begins play and leaves it
 * when play ends, and that the project's game mode adds nothing to the engine's. The root-set
 * tests look at the flag directly and then at its effect, by running a collection with no other
 * reference left. Weak pointers observe the outcome, since they do not keep their objects alive.
 */
#include "TestWorld.h"

#include "AddToRootActor.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "VellmoorGameModeBase.h"

#include <gtest/gtest.h>

namespace
{
TEST(AddToRootActor, IsInTheRootSetFromItsBeginPlayUntilItsEndPlay)
{
    FTestWorld World(/*bBeginPlay=*/false);
    AAddToRootActor* Actor = World.Spawn<AAddToRootActor>();
    EXPECT_FALSE(Actor->IsRooted()) << "an ordinary actor until it begins play";

    World.BeginPlay();
    EXPECT_TRUE(Actor->IsRooted());
    World.Tick(5);
    CollectGarbage();
    EXPECT_TRUE(Actor->IsRooted());
    EXPECT_TRUE(Actor->PrimaryActorTick.ShouldTick());

    const TWeakObjectPtr<AAddToRootActor> Weak(Actor);
    Actor->Destroy();
    EXPECT_FALSE(Weak.IsValid());
    // Destroy invalidates the weak pointer at once, but the object's memory lasts until the next
    // collection. This read through the raw pointer must therefore stay ahead of CollectGarbage.
    EXPECT_FALSE(Actor->IsRooted()) << "ending play takes it out of the root set";
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_EQ(World->GetActors().Num(), 0);
}

struct FUnreferencedCase
{
    const char* Name;
    UClass* Class;
    bool bBeginPlay;
    // The expected fate of the actor and of its world alike: the two are kept or collected
    // together.
    bool bSurvives;
};

/**
 * The world is taken out of the root set without being torn down, so nothing outside the actor keeps the actor
 * (or its world) alive; only a rooted actor survives the collection, and its world with it, through its outer.
 */
TEST(AddToRootActor, SurvivesACollectionWithNothingReferencingItOnlyOnceItHasBegunPlay)
{
    // clang-format off
    const FUnreferencedCase Cases[] = {
        {"root-set actor in play",          AAddToRootActor::StaticClass(), true,  true},
        {"root-set actor before play",      AAddToRootActor::StaticClass(), false, false},
        {"ordinary actor in play",          AActor::StaticClass(),          true,  false},
    };
    // clang-format on
    ProcessNewlyLoadedUObjects();
    for (const FUnreferencedCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UWorld* World = UWorld::CreateWorld(FName("UnreferencedWorld"));
        if (Case.bBeginPlay)
        {
            World->BeginPlay();
        }
        // Weak pointers are needed here because a strong reference would itself keep the actor
        // alive and spoil the result.
        const TWeakObjectPtr<AActor> Actor(World->SpawnActor<AActor>(Case.Class));
        const TWeakObjectPtr<UWorld> WeakWorld(World);
        World->RemoveFromRoot();

        CollectGarbage();

        EXPECT_EQ(Actor.IsValid(), Case.bSurvives);
        EXPECT_EQ(WeakWorld.IsValid(), Case.bSurvives);
        if (WeakWorld.IsValid())
        {
            // A surviving world is put back into the root set so that it is torn down from its
            // usual state. Without this teardown the rooted actor would keep itself and the world
            // alive into the next case.
            World->AddToRoot();
            World->DestroyWorld();
            CollectGarbage();
            EXPECT_FALSE(Actor.IsValid()) << "the world's teardown ended its play and unrooted it";
            EXPECT_FALSE(WeakWorld.IsValid());
        }
    }
}

TEST(VellmoorGameModeBase, IsTheEngineGameModeWithNothingAdded)
{
    FTestWorld World;
    UClass* Class = AVellmoorGameModeBase::StaticClass();
    EXPECT_EQ(Class->GetPathName(), "/Script/Vellmoor.VellmoorGameModeBase");
    EXPECT_EQ(Class->GetSuperClass(), AGameModeBase::StaticClass());
    EXPECT_EQ(Class->GetConfigName(), FName("Game"));
    EXPECT_EQ(Class->GetOwnFunctions().Num(), 0);

    AVellmoorGameModeBase* GameMode = World.Spawn<AVellmoorGameModeBase>();
    ASSERT_NE(GameMode, nullptr);
    EXPECT_TRUE(GameMode->HasActorBegunPlay());
    // Compared with the engine class's default object rather than a fixed value, so the check
    // follows the engine's own setting.
    EXPECT_EQ(GameMode->PrimaryActorTick.bCanEverTick,
              AGameModeBase::StaticClass()->GetDefaultObject<AGameModeBase>()->PrimaryActorTick.bCanEverTick);
}
} // namespace
