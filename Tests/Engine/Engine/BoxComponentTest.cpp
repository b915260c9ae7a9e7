/*
 * Tests a box volume in three ways: whether a location is inside, which actors it reports on
 * request, and which events it raises. Requests answer from the current positions, while events
 * come only from World.Tick(), so moves must be followed by a tick before the log is read.
 * ABoxProbe writes each event as a line of text, and the tests compare those lines and their
 * order. Its handlers are bound by name in BeginPlay() and can be found because BindReflection()
 * registers them.
 */
#include "TestWorld.h"

#include "Engine/Collision/HitResult.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"

#include <gtest/gtest.h>

namespace
{
/** A box volume that records its overlap events, bound by name the way script binds them. */
class ABoxProbe : public AActor
{
    DECLARE_CLASS(ABoxProbe, AActor)

public:
    explicit ABoxProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // The root is made first because the box attaches to it. The box is not the root itself,
        // so it takes its place, turn and scale from its parent.
        RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
        Box = CreateDefaultSubobject<UBoxComponent>("Box");
        Box->SetupAttachment(RootComponent);
    }

    void BeginPlay() override
    {
        Super::BeginPlay();
        Box->OnComponentBeginOverlap.AddUniqueDynamic(this, FName("HandleBegin"));
        // The repeated binding is deliberate: AddUniqueDynamic must ignore it, or each entry would
        // be logged twice.
        Box->OnComponentBeginOverlap.AddUniqueDynamic(this, FName("HandleBegin"));
        Box->OnComponentEndOverlap.AddUniqueDynamic(this, FName("HandleEnd"));
    }

    void HandleBegin(UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32, bool,
                     const FHitResult&)
    {
        EXPECT_EQ(Overlapped, Box);
        // The tests compare this text literally, so its wording and that of HandleEnd must change
        // together with them.
        Log.Add(FString::Printf("begin %s", *Other->GetName()));
    }
    void HandleEnd(UPrimitiveComponent* Overlapped, AActor* Other, UPrimitiveComponent*, int32)
    {
        EXPECT_EQ(Overlapped, Box);
        Log.Add(FString::Printf("end %s", *Other->GetName()));
    }

    UBoxComponent* Box = nullptr;
    TArray<FString> Log;

    static void BindReflection(TClassBinder<ABoxProbe>& B)
    {
        VM_PROPERTY(B, Box, EPropertyFlags::Instanced);
        // One name for each parameter, in the order of the handler's signature. The end event has
        // no sweep arguments, so HandleEnd lists four instead of six.
        VM_FUNCTION(B, HandleBegin, EFunctionFlags::None, "OverlappedComponent", "OtherActor", "OtherComp",
                    "OtherBodyIndex", "bFromSweep", "SweepResult");
        VM_FUNCTION(B, HandleEnd, EFunctionFlags::None, "OverlappedComponent", "OtherActor", "OtherComp",
                    "OtherBodyIndex");
    }
};

/** Something placed in the world: an actor with only a scene root. */
class AMarker : public AActor
{
    DECLARE_CLASS(AMarker, AActor)

public:
    explicit AMarker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // The root gives the marker a location; an actor without one is not reported as
        // overlapping.
        RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
    }
};

// Adds nothing to AMarker but a class of its own, which lets a test filter by subclass.
class ASubMarker : public AMarker
{
    DECLARE_CLASS(ASubMarker, AMarker)

public:
    using AMarker::AMarker;
};
} // namespace

IMPLEMENT_CLASS(ABoxProbe, "/Script/EngineTests")
IMPLEMENT_CLASS(AMarker, "/Script/EngineTests")
IMPLEMENT_CLASS(ASubMarker, "/Script/EngineTests")

namespace
{
TEST(BoxComponent, ContainsLocationsInsideItsPlacedTurnedAndScaledVolume)
{
    FTestWorld World;
    ABoxProbe* Probe = World.Spawn<ABoxProbe>(FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
    Probe->Box->SetBoxExtent(FVector(50.0f, 10.0f, 20.0f));
    EXPECT_EQ(Probe->Box->GetUnscaledBoxExtent(), FVector(50.0f, 10.0f, 20.0f));

    // The box is centred at X 100, with half sizes of 50 along world Y, 10 along world X and 20 in
    // height. Y 49 is therefore inside and Y 51 outside, while X 111 is 11 from the centre and
    // outside. The third row lies exactly on an edge and counts as inside.
    struct FCase
    {
        FVector Location;
        bool bInside;
    };
    // Turned by 90 degrees of yaw, the box's long local X axis runs along world Y.
    const FCase Cases[] = {
        {FVector(100.0f, 0.0f, 0.0f), true},    {FVector(100.0f, 49.0f, 0.0f), true},
        {FVector(100.0f, -50.0f, 20.0f), true}, {FVector(100.0f, 51.0f, 0.0f), false},
        {FVector(111.0f, 0.0f, 0.0f), false},   {FVector(109.0f, 0.0f, -19.0f), true},
        {FVector(100.0f, 0.0f, 21.0f), false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Probe->Box->IsLocationInside(Case.Location), Case.bInside) << *Case.Location.ToString();
    }

    // The scale is set on the root and reaches the box through the attachment. Half sizes of 50,
    // 10 and 20 become 100, 20 and 20, so Y 99, too far out before, is now inside.
    Probe->GetRootComponent()->SetRelativeScale3D(FVector(2.0f, 2.0f, -1.0f));
    EXPECT_EQ(Probe->Box->GetScaledBoxExtent(), FVector(100.0f, 20.0f, 20.0f)) << "a mirrored axis keeps its size";
    EXPECT_TRUE(Probe->Box->IsLocationInside(FVector(100.0f, 99.0f, 0.0f)));
}

TEST(BoxComponent, OverlappingActorsAreTheLiveOnesInsideInSpawnOrderFiltered)
{
    FTestWorld World;
    ABoxProbe* Probe = World.Spawn<ABoxProbe>();
    AMarker* Outside = World.Spawn<AMarker>(FVector(500.0f, 0.0f, 0.0f));
    ASubMarker* Sub = World.Spawn<ASubMarker>(FVector(10.0f, 0.0f, 0.0f));
    AMarker* Plain = World.Spawn<AMarker>(FVector(-10.0f, 5.0f, 0.0f));
    // A plain AActor creates no root component, so it has no place to be tested.
    AActor* Rootless = World.Spawn<AActor>();

    TArray<AActor*> Found;
    Probe->Box->GetOverlappingActors(Found);
    ASSERT_EQ(Found.Num(), 2) << "neither the owner, the one outside nor an actor without a root";
    EXPECT_EQ(Found[0], Sub);
    EXPECT_EQ(Found[1], Plain);
    EXPECT_FALSE(Found.Contains(Rootless));

    // Found still holds two actors from the previous request; a count of 1 shows that the call
    // replaces the contents instead of adding to them.
    Probe->Box->GetOverlappingActors(Found, ASubMarker::StaticClass());
    ASSERT_EQ(Found.Num(), 1);
    EXPECT_EQ(Found[0], Sub);

    // No tick follows these two changes, because requests do not wait for one. Outside comes first
    // in the result although it entered last, since it was spawned before Plain.
    Outside->SetActorLocation(FVector(0.0f, 0.0f, 30.0f));
    Sub->Destroy();
    Probe->Box->GetOverlappingActors(Found, AMarker::StaticClass());
    ASSERT_EQ(Found.Num(), 2) << "moved in, and a destroyed actor is gone at once";
    EXPECT_EQ(Found[0], Outside);
    EXPECT_EQ(Found[1], Plain);
    EXPECT_TRUE(Probe->Box->IsOverlappingActor(Plain));
    EXPECT_FALSE(Probe->Box->IsOverlappingActor(Probe));
}

TEST(BoxComponent, TickRaisesBeginAndEndOnceForActorsEnteringAndLeaving)
{
    FTestWorld World;
    ABoxProbe* Probe = World.Spawn<ABoxProbe>();
    AMarker* Inside = World.Spawn<AMarker>(FVector(0.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    AMarker* Walker = World.Spawn<AMarker>(FVector(200.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Probe->Log.IsEmpty()) << "events come from the world's tick";

    // Three ticks with the marker inside give one line: events report a change, not a state.
    World.Tick(3);
    ASSERT_EQ(Probe->Log.Num(), 1) << "one binding despite binding twice, one event per entry";
    EXPECT_EQ(Probe->Log[0], FString::Printf("begin %s", *Inside->GetName()));

    // No extent was set, so these positions rely on the default box, which holds Y 31 but not Z
    // -33. One marker enters and the other leaves within the same tick.
    Walker->SetActorLocation(FVector(0.0f, 31.0f, 0.0f));
    Inside->SetActorLocation(FVector(0.0f, 0.0f, -33.0f));
    World.Tick();
    ASSERT_EQ(Probe->Log.Num(), 3);
    EXPECT_EQ(Probe->Log[1], FString::Printf("end %s", *Inside->GetName())) << "leaving is reported first";
    EXPECT_EQ(Probe->Log[2], FString::Printf("begin %s", *Walker->GetName()));

    // Walker is inside when it is destroyed, so an end event would show up as a fourth line.
    Walker->Destroy();
    World.Tick(2);
    EXPECT_EQ(Probe->Log.Num(), 3) << "a destroyed actor leaves without an event";
}
TEST(BoxComponent, AmongManyActorsEventsMatchTheExactTestInSpawnOrder)
{
    // Enough actors, spread wide, that a volume looks only at the places near it: those just inside its turned
    // faces and those far beyond the others must still be judged exactly.
    FTestWorld World;
    ABoxProbe* Probe = World.Spawn<ABoxProbe>(FVector(40.0f, -30.0f, 0.0f), FRotator(0.0f, 35.0f, 0.0f));
    Probe->Box->SetBoxExtent(FVector(120.0f, 60.0f, 50.0f));
    TArray<AMarker*> Markers;
    // Lays out a grid of 20 by 20, with X from -220 to 217 and Y from -190 to 171. The heights are
    // 0, 24 and 48, all below the half height of 50, so only the turned sides of the box decide.
    for (int32 Index = 0; Index < 400; ++Index)
    {
        const float X = static_cast<float>(Index % 20) * 23.0f - 220.0f;
        const float Y = static_cast<float>(Index / 20) * 19.0f - 190.0f;
        Markers.Add(World.Spawn<AMarker>(FVector(X, Y, static_cast<float>(Index % 3) * 24.0f)));
    }
    const FVector Centre = Probe->Box->GetComponentLocation();
    const FVector Forward = Probe->Box->GetForwardVector();
    const FVector Right = Probe->Box->GetRightVector();
    // The half length is 120 and the half width 60, so these three stand a tenth of a unit inside
    // or outside a face.
    Markers[0]->SetActorLocation(Centre + Forward * 119.9f);
    Markers[1]->SetActorLocation(Centre + Forward * 120.1f);
    Markers[2]->SetActorLocation(Centre - Right * 59.9f);
    Markers[3]->SetActorLocation(FVector(1.0e6f, -1.0e6f, 0.0f));

    // Works out the expected lines from two sets of actors: those inside before and those inside
    // now. Ends for the departed come first, then begins for the newcomers, each in the order of
    // its set, which is spawn order. It must be called right after a tick, with no moves in
    // between, or the request would see positions the events do not know. The current set is
    // returned to serve as Before in the next call.
    const auto ExpectEvents = [&](const TArray<AActor*>& Before, int32 FirstEntry)
    {
        TArray<AActor*> Now;
        Probe->Box->GetOverlappingActors(Now);
        TArray<FString> Expected;
        for (AActor* Actor : Before)
        {
            if (!Now.Contains(Actor))
            {
                Expected.Add(FString::Printf("end %s", *Actor->GetName()));
            }
        }
        for (AActor* Actor : Now)
        {
            if (!Before.Contains(Actor))
            {
                Expected.Add(FString::Printf("begin %s", *Actor->GetName()));
            }
        }
        TArray<FString> Seen;
        for (int32 Index = FirstEntry; Index < Probe->Log.Num(); ++Index)
        {
            Seen.Add(Probe->Log[Index]);
        }
        // Arrays are compared element by element, so a wrong order fails as well as a missing or
        // repeated line.
        EXPECT_EQ(Seen, Expected);
        return Now;
    };

    World.Tick();
    TArray<AActor*> Inside = ExpectEvents({}, 0);
    EXPECT_TRUE(Inside.Contains(Markers[0]) && Inside.Contains(Markers[2]) && !Inside.Contains(Markers[1]))
        << "just inside the turned faces counts, just outside does not";
    // Guards against an empty agreement: if the box found nothing, both lists would be empty and
    // match.
    EXPECT_GT(Inside.Num(), 20);

    // Some leave, some enter, one enters from far beyond the rest; the ends come first, each group in spawn order.
    int32 Logged = Probe->Log.Num();
    // Swaps sides for the 56 markers 10, 17 and so on up to 395: those inside go far away, the
    // others to the centre. Inside is not updated in the loop, so each choice rests on the state
    // at the last tick. Markers 0 to 3 are not touched.
    for (int32 Index = 10; Index < 400; Index += 7)
    {
        Markers[Index]->SetActorLocation(Inside.Contains(Markers[Index]) ? FVector(900.0f, 900.0f, 0.0f) : Centre);
    }
    // Brings this marker back from a million units away; 30 along the box's right is well within
    // the half width of 60.
    Markers[3]->SetActorLocation(Centre + Right * 30.0f);
    World.Tick();
    Inside = ExpectEvents(Inside, Logged);
    EXPECT_TRUE(Inside.Contains(Markers[3]));

    Logged = Probe->Log.Num();
    World.Tick(2);
    EXPECT_EQ(Probe->Log.Num(), Logged) << "nothing moved, nothing reported";
}
} // namespace
