/*
 * Checks when a world makes, finds and tears down its subsystems, and that garbage collection
 * keeps or frees them together with it. The subsystem classes are registered with IMPLEMENT_CLASS
 * and no test constructs one by hand; creating a world is enough. UTestWorldSubsystem reports its
 * calls through the global GSubsystemCalls, which the fixture resets for each test. The remaining
 * classes vary whether a world gets an instance: one declines by the world's name, one is abstract
 * and one is its concrete subclass.
 */
#include "TestWorld.h"

#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/WorldSubsystem.h"
#include "EngineTestActors.h"

#include <gtest/gtest.h>

/** What the test subsystems saw; reset by each test. */
struct FSubsystemCalls
{
    int32 Initializes = 0;
    int32 Deinitializes = 0;
    // Serves only for comparing addresses; a plain pointer in a static struct does not keep the
    // object alive.
    UObject* OuterAtInitialize = nullptr;
    /** Actors still in the world when the subsystem was deinitialised. */
    int32 ActorsAtDeinitialize = -1;
};
static FSubsystemCalls GSubsystemCalls;

// Counts its own set-up and teardown. The other test subsystems do not derive from it, so they
// leave the counters alone even though worlds create them too.
class UTestWorldSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UTestWorldSubsystem, UWorldSubsystem)

public:
    explicit UTestWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }

    void Initialize(FSubsystemCollectionBase& Collection) override
    {
        Super::Initialize(Collection);
        ++GSubsystemCalls.Initializes;
        GSubsystemCalls.OuterAtInitialize = GetOuter();
    }
    void Deinitialize() override
    {
        ++GSubsystemCalls.Deinitializes;
        // Taken before Super::Deinitialize, while the subsystem has not yet gone through the base
        // class's teardown and can still reach its world.
        GSubsystemCalls.ActorsAtDeinitialize = GetWorld()->GetActors().Num();
        Super::Deinitialize();
    }
};
IMPLEMENT_CLASS(UTestWorldSubsystem, "/Script/EngineTests")

/** Declines worlds whose name starts with "Plain". */
class UTestPickyWorldSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UTestPickyWorldSubsystem, UWorldSubsystem)

public:
    explicit UTestPickyWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }

    // Outer is the world being set up: for "PlainWorld" the answer is false and the world goes
    // without this subsystem, for "BusyWorld" it is true.
    bool ShouldCreateSubsystem(UObject* Outer) const override { return !Outer->GetName().StartsWith("Plain"); }
};
IMPLEMENT_CLASS(UTestPickyWorldSubsystem, "/Script/EngineTests")

/** Abstract: only its concrete subclass is made. */
class UTestAbstractWorldSubsystem : public UWorldSubsystem
{
    DECLARE_CLASS(UTestAbstractWorldSubsystem, UWorldSubsystem)

public:
    explicit UTestAbstractWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }
};
// The flag in the registration is what marks the class as abstract. In C++ it has no pure virtual
// function, as its subclass adds none and can still be constructed, so the compiler would not stop
// an instance.
IMPLEMENT_CLASS_WITH_FLAGS(UTestAbstractWorldSubsystem, "/Script/EngineTests", EClassFlags::Abstract)

class UTestConcreteWorldSubsystem : public UTestAbstractWorldSubsystem
{
    DECLARE_CLASS(UTestConcreteWorldSubsystem, UTestAbstractWorldSubsystem)

public:
    explicit UTestConcreteWorldSubsystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
    }
};
IMPLEMENT_CLASS(UTestConcreteWorldSubsystem, "/Script/EngineTests")

namespace
{
class WorldSubsystemTest : public ::testing::Test
{
protected:
    // GoogleTest constructs a new fixture object for every test, so the counters start afresh
    // whatever ran before.
    WorldSubsystemTest() { GSubsystemCalls = FSubsystemCalls(); }
};

TEST_F(WorldSubsystemTest, EachWorldMakesItsOwnSubsystemsWhenItIsCreated)
{
    // Play is held back so that creating the world must by itself account for the subsystem.
    FTestWorld First(/*bBeginPlay=*/false);
    UTestWorldSubsystem* Subsystem = First->GetSubsystem<UTestWorldSubsystem>();
    ASSERT_NE(Subsystem, nullptr) << "made with the world, before play begins";
    EXPECT_EQ(GSubsystemCalls.Initializes, 1);
    EXPECT_EQ(GSubsystemCalls.OuterAtInitialize, First.Get()) << "initialised with the world as its outer";
    EXPECT_EQ(Subsystem->GetWorld(), First.Get());
    EXPECT_EQ(First->GetSubsystemBase(UTestWorldSubsystem::StaticClass()), Subsystem);

    // Both worlds are alive at once, so a subsystem shared between them would show as the same
    // pointer or as a count that stays at 1.
    FTestWorld Second;
    UTestWorldSubsystem* OtherSubsystem = Second->GetSubsystem<UTestWorldSubsystem>();
    ASSERT_NE(OtherSubsystem, nullptr);
    EXPECT_NE(OtherSubsystem, Subsystem);
    EXPECT_EQ(OtherSubsystem->GetWorld(), Second.Get());
    EXPECT_EQ(GSubsystemCalls.Initializes, 2);

    First.BeginPlay();
    First.Tick(3);
    EXPECT_EQ(GSubsystemCalls.Initializes, 2) << "play and frames make no further subsystems";
    EXPECT_EQ(First->GetSubsystem<UTestWorldSubsystem>(), Subsystem);
}

TEST_F(WorldSubsystemTest, SubsystemsLiveWithTheirWorldThroughCollections)
{
    FTestWorld World;
    // A weak pointer watches the subsystem without keeping it alive, so surviving the two
    // collections is down to the world's own hold.
    TWeakObjectPtr<UTestWorldSubsystem> Subsystem(World->GetSubsystem<UTestWorldSubsystem>());
    ASSERT_TRUE(Subsystem.IsValid());

    CollectGarbage();
    World.Tick(1);
    CollectGarbage();
    EXPECT_TRUE(Subsystem.IsValid()) << "the world holds its subsystems, though no reflected property does";
    EXPECT_EQ(World->GetSubsystem<UTestWorldSubsystem>(), Subsystem.Get());
}

TEST_F(WorldSubsystemTest, TearingTheWorldDownDeinitialisesAfterTheActorsLeaveAndDestroysThem)
{
    FTestWorld World;
    World.Spawn<AActor>();
    World.Spawn<AActor>();
    TWeakObjectPtr<UTestWorldSubsystem> Subsystem(World->GetSubsystem<UTestWorldSubsystem>());
    ASSERT_TRUE(Subsystem.IsValid());

    // Called by hand instead of leaving it to the end of the scope, so that the calls can be
    // counted afterwards and the lookup on a torn-down world can be checked: it returns null.
    World->DestroyWorld();
    EXPECT_EQ(GSubsystemCalls.Deinitializes, 1);
    EXPECT_EQ(GSubsystemCalls.ActorsAtDeinitialize, 0) << "the actors have left the world first";
    EXPECT_FALSE(Subsystem.IsValid());
    EXPECT_EQ(World->GetSubsystem<UTestWorldSubsystem>(), nullptr);

    World->DestroyWorld();
    EXPECT_EQ(GSubsystemCalls.Deinitializes, 1) << "a second teardown deinitialises nothing again";
}

TEST_F(WorldSubsystemTest, ATornDownWorldGoesInOneCollectionWithItsSubsystemsActorsAndComponents)
{
    TArray<FWeakObjectPtr> Everything;
    TArray<FName> ActorNames;
    // Created directly and not through FTestWorld, so no test wrapper takes part in the world's
    // lifetime.
    UWorld* World = UWorld::CreateWorld(FName("Doomed"));
    World->BeginPlay();
    for (int32 Index = 0; Index < 3; ++Index)
    {
        ALifecycleProbe* Actor = World->SpawnActor<ALifecycleProbe>(ALifecycleProbe::StaticClass());
        ASSERT_NE(Actor, nullptr);
        // Each actor adds three weak pointers, for itself, its probe component and its root. Three
        // actors make nine entries, and the subsystem and the world bring them to eleven.
        Everything.Add(FWeakObjectPtr(Actor));
        Everything.Add(FWeakObjectPtr(Actor->Probe));
        Everything.Add(FWeakObjectPtr(Actor->GetRootComponent()));
        // Saved by value now, because the actors cannot be asked for their names once they are
        // freed.
        ActorNames.Add(Actor->GetFName());
    }
    Everything.Add(FWeakObjectPtr(World->GetSubsystem<UTestWorldSubsystem>()));
    Everything.Add(FWeakObjectPtr(World));

    World->DestroyWorld();
    CollectGarbage();
    for (const FWeakObjectPtr& Weak : Everything)
    {
        // An ordinary weak lookup already gives null for an object that is merely marked as
        // destroyed. This one sees such objects as well, so null here means that the collection
        // really freed them.
        EXPECT_EQ(Weak.GetEvenIfPendingKill(), nullptr) << "freed, outers and inners alike";
    }

    // Takes the freed world's name again: a leftover actor must not turn up under the new world by
    // its old name.
    FTestWorld Again(/*bBeginPlay=*/true, FName("Doomed"));
    for (const FName& Name : ActorNames)
    {
        EXPECT_EQ(StaticFindObjectFast(nullptr, Again.Get(), Name), nullptr) << *Name.ToString();
    }
}

TEST_F(WorldSubsystemTest, AbstractClassesAndDeclinedWorldsGetNoSubsystem)
{
    FTestWorld Plain(/*bBeginPlay=*/true, FName("PlainWorld"));
    FTestWorld Busy(/*bBeginPlay=*/true, FName("BusyWorld"));
    EXPECT_EQ(Plain->GetSubsystem<UTestPickyWorldSubsystem>(), nullptr) << "ShouldCreateSubsystem said no";
    EXPECT_NE(Busy->GetSubsystem<UTestPickyWorldSubsystem>(), nullptr);

    UTestAbstractWorldSubsystem* ByBase = Plain->GetSubsystem<UTestAbstractWorldSubsystem>();
    ASSERT_NE(ByBase, nullptr) << "asking for a base class finds the subsystem of its concrete subclass";
    EXPECT_EQ(ByBase->GetClass(), UTestConcreteWorldSubsystem::StaticClass());
    EXPECT_EQ(ByBase, Plain->GetSubsystem<UTestConcreteWorldSubsystem>());
    EXPECT_EQ(Plain->GetSubsystemBase(nullptr), nullptr);

    int32 AbstractOnes = 0;
    for (UObject* Object : GetObjectsOfClass(UWorldSubsystem::StaticClass()))
    {
        // The list spans all worlds, Busy included, so it is narrowed down to Plain first. A match
        // whose own class carries the Abstract flag would mean that the flag was overlooked when
        // subsystems were made.
        if (Object->GetWorld() == Plain.Get() && Object->GetClass()->HasAnyClassFlags(EClassFlags::Abstract))
        {
            ++AbstractOnes;
        }
    }
    EXPECT_EQ(AbstractOnes, 0);
}
} // namespace
