/*
 * Sweeps shapes through small test worlds and checks which components are hit, in what order, and
 * whether the hits block. The fixture owns the world and a wall-shaped mesh; its tests place
 * targets on the x axis, sweep parallel to it and compare the hits with distances worked out by
 * hand. Object type, ignored actors, collision responses, missing meshes and destruction decide
 * what drops out of the list. One test alters the same world between sweeps, so stale results
 * would fail it. The last test does no sweep and checks a component's response table.
 */
#include "CollisionTestActors.h"
#include "Engine/Collision/CollisionQueryParams.h"
#include "Engine/Collision/CollisionShape.h"
#include "Engine/Collision/HitResult.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/Materials/StaticMesh.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// googletest builds a new fixture for each test, so walls spawned in one test are not there in the
// next.
class FSweepTest : public ::testing::Test
{
protected:
    FTestWorld World;
    UStaticMesh* Cube = nullptr;

    void SetUp() override
    {
        // The extent is a half size: a wall at x = 100 fills x from 90 to 110, and y and z from
        // -100 to 100. The distances expected in the tests rest on these numbers.
        Cube = NewObject<UStaticMesh>(World.Get());
        Cube->CollisionBoxExtent = FVector(10.0f, 100.0f, 100.0f);
    }

    AMeshProbe* SpawnWall(const FVector& Location)
    {
        AMeshProbe* Wall = World.Spawn<AMeshProbe>(Location);
        Wall->Mesh->SetStaticMesh(Cube);
        return Wall;
    }

    // Drops the bool that the world returns, so a test that needs it must call the world directly.
    // Type and Rotation come after Params, so setting either means passing Params too.
    TArray<FHitResult> Sweep(const FVector& Start, const FVector& End, const FCollisionShape& Shape,
                             const FCollisionQueryParams& Params = FCollisionQueryParams(),
                             ECollisionChannel Type = ECC_WorldStatic, const FRotator& Rotation = FRotator())
    {
        TArray<FHitResult> Hits;
        World->SweepMultiByObjectType(Hits, Start, End, Rotation, FCollisionObjectQueryParams(Type), Shape, Params);
        return Hits;
    }
};

TEST_F(FSweepTest, HitsAreSortedByDistanceAndCarryActorAndComponent)
{
    // The far wall is spawned first, so hits returned in spawn order would fail the checks below.
    AMeshProbe* Far = SpawnWall(FVector(300.0f, 0.0f, 0.0f));
    AMeshProbe* Near = SpawnWall(FVector(100.0f, 0.0f, 0.0f));

    const TArray<FHitResult> Hits =
        Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f), FCollisionShape::MakeSphere(20.0f));

    ASSERT_EQ(Hits.Num(), 2);
    EXPECT_EQ(Hits[0].GetActor(), Near);
    EXPECT_EQ(Hits[0].GetComponent(), Near->Mesh);
    EXPECT_EQ(Hits[1].GetActor(), Far);
    // The sphere touches the near wall's face (x = 90) when its centre is 20 short of it.
    EXPECT_FLOAT_EQ(Hits[0].Distance, 70.0f);
    // Time is the fraction of the whole sweep covered at the hit: 70 of 500 units gives 0.14.
    EXPECT_FLOAT_EQ(Hits[0].Time, 70.0f / 500.0f);
    EXPECT_TRUE(Hits[0].bBlockingHit);
    EXPECT_FALSE(Hits[0].bStartPenetrating);
}

TEST_F(FSweepTest, TheShapeSizeDecidesNearMisses)
{
    // The wall spans y in [-100, 100]; a sweep along y = 130 misses a thin line but not a fat capsule.
    SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    const FVector Start(0.0f, 130.0f, 0.0f);
    const FVector End(200.0f, 130.0f, 0.0f);

    EXPECT_EQ(Sweep(Start, End, FCollisionShape()).Num(), 0);
    // A radius of 20 reaches y = 130 - 20 = 110, clear of the wall's edge at 100; a radius of 34
    // reaches y = 96 and touches it.
    EXPECT_EQ(Sweep(Start, End, FCollisionShape::MakeCapsule(20.0f, 88.0f)).Num(), 0);
    EXPECT_EQ(Sweep(Start, End, FCollisionShape::MakeCapsule(34.0f, 88.0f)).Num(), 1);
}

TEST_F(FSweepTest, TheCapsuleAxisFollowsItsRotation)
{
    // Above the wall's top (z = 100) by 50: an upright capsule of half height 88 reaches down to it, one lying
    // on its side (pitch 90) reaches only its radius.
    SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    const FVector Start(0.0f, 0.0f, 150.0f);
    const FVector End(200.0f, 0.0f, 150.0f);
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(34.0f, 88.0f);

    // Upright, the capsule's lowest point is 150 - 88 = 62, below the wall's top at 100. On its
    // side it is 150 - 34 = 116, which passes over.
    EXPECT_EQ(Sweep(Start, End, Capsule).Num(), 1);
    EXPECT_EQ(Sweep(Start, End, Capsule, FCollisionQueryParams(), ECC_WorldStatic, FRotator(90.0f, 0.0f, 0.0f)).Num(),
              0);
}

TEST_F(FSweepTest, ObjectTypesIgnoredActorsAndMissingGeometryFilterHits)
{
    AMeshProbe* Kept = SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    AMeshProbe* Ignored = SpawnWall(FVector(200.0f, 0.0f, 0.0f));
    AMeshProbe* Dynamic = SpawnWall(FVector(300.0f, 0.0f, 0.0f));
    // Takes this wall out of the static query and makes it the one answer to the dynamic query
    // further down.
    Dynamic->Mesh->SetCollisionObjectType(ECC_WorldDynamic);
    // This probe never gets a static mesh, so there is nothing at x = 400 for the sweep to touch.
    AMeshProbe* NoMesh = World.Spawn<AMeshProbe>(FVector(400.0f, 0.0f, 0.0f));
    AMeshProbe* Destroyed = SpawnWall(FVector(450.0f, 0.0f, 0.0f));
    Destroyed->Destroy();
    ASSERT_NE(NoMesh, nullptr);

    // The third argument is the actor to leave out. The same parameters serve both sweeps, so the
    // second differs by object type alone.
    FCollisionQueryParams Params(FName("Test"), false, Ignored);
    const TArray<FHitResult> Hits =
        Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f), FCollisionShape::MakeSphere(5.0f), Params);
    // Five actors stand on the path and four drop out, each for a different reason: ignored,
    // dynamic, no mesh, destroyed.
    ASSERT_EQ(Hits.Num(), 1);
    EXPECT_EQ(Hits[0].GetActor(), Kept);

    const TArray<FHitResult> DynamicHits = Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f),
                                                 FCollisionShape::MakeSphere(5.0f), Params, ECC_WorldDynamic);
    ASSERT_EQ(DynamicHits.Num(), 1);
    EXPECT_EQ(DynamicHits[0].GetActor(), Dynamic);
}

TEST_F(FSweepTest, BlockingFollowsTheResponseToTheOwnObjectType)
{
    AMeshProbe* Blocking = SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    AMeshProbe* Overlapping = SpawnWall(FVector(200.0f, 0.0f, 0.0f));
    // The channel set here is the component's own object type, the one an object query looks at.
    // Overlap keeps the hit but makes it non-blocking, while Ignore removes it from the list.
    Overlapping->Mesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap);
    AMeshProbe* Ignoring = SpawnWall(FVector(300.0f, 0.0f, 0.0f));
    Ignoring->Mesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
    // A response to another channel does not matter to an object query.
    Blocking->Mesh->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);

    TArray<FHitResult> Hits;
    // Called without the helper because the return value is under test: it is true here, with one
    // blocking hit and one overlap in the list.
    const bool bBlocked = World->SweepMultiByObjectType(Hits, FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f),
                                                        FRotator(), FCollisionObjectQueryParams(ECC_WorldStatic),
                                                        FCollisionShape::MakeSphere(5.0f), FCollisionQueryParams());
    EXPECT_TRUE(bBlocked);
    ASSERT_EQ(Hits.Num(), 2);
    EXPECT_EQ(Hits[0].GetActor(), Blocking);
    EXPECT_TRUE(Hits[0].bBlockingHit);
    EXPECT_EQ(Hits[1].GetActor(), Overlapping);
    EXPECT_FALSE(Hits[1].bBlockingHit);
}

TEST_F(FSweepTest, ChangesBetweenSweepsAreSeenByTheNext)
{
    // Runs a fresh sweep on every call and returns the actors in hit order, so one comparison
    // checks both membership and order.
    const auto HitActors = [this]
    {
        TArray<AActor*> Actors;
        for (const FHitResult& Hit :
             Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f), FCollisionShape::MakeSphere(5.0f)))
        {
            Actors.Add(Hit.GetActor());
        }
        return Actors;
    };
    AMeshProbe* First = SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    // Both walls stand at the same place, so distance cannot order them and the tie rule has to.
    AMeshProbe* Twin = SpawnWall(FVector(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(HitActors(), (TArray<AActor*>{First, Twin})) << "equal distances keep the spawn order";

    First->Mesh->SetCollisionObjectType(ECC_WorldDynamic);
    EXPECT_EQ(HitActors(), (TArray<AActor*>{Twin})) << "an object type changed since the last sweep";
    First->Mesh->SetCollisionObjectType(ECC_WorldStatic);
    // Twin keeps this response to the end of the test, which is why it is missing from all the
    // later lists. First has just been made static again and must reappear.
    Twin->Mesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Ignore);
    EXPECT_EQ(HitActors(), (TArray<AActor*>{First})) << "a response changed since the last sweep";

    AMeshProbe* Later = SpawnWall(FVector(50.0f, 0.0f, 0.0f));
    // First stays alive without its mesh. It has to, because it becomes the owner of the component
    // added below.
    First->Mesh->SetStaticMesh(nullptr);
    EXPECT_EQ(HitActors(), (TArray<AActor*>{Later})) << "a new actor, and a mesh taken away";

    UStaticMeshComponent* Added =
        NewObject<UStaticMeshComponent>(First, UStaticMeshComponent::StaticClass(), FName("Added"));
    Added->SetStaticMesh(Cube);
    Added->SetRelativeLocation(FVector(200.0f, 0.0f, 0.0f));
    Later->Destroy();
    // First now owns two mesh components, one of them empty, so the check compares components; the
    // actor alone would not tell which of them was hit.
    const TArray<FHitResult> Hits =
        Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f), FCollisionShape::MakeSphere(5.0f));
    ASSERT_EQ(Hits.Num(), 1) << "a component added at run time, and a destroyed actor gone";
    EXPECT_EQ(Hits[0].GetComponent(), Added);
}

TEST_F(FSweepTest, AStartInsideABoxHitsAtTimeZero)
{
    // The wall is centred on the origin and fills x from -10 to 10, so the sweep starts inside it.
    // The hit is still reported, with time zero and the penetration flag set.
    SpawnWall(FVector::ZeroVector);
    const TArray<FHitResult> Hits =
        Sweep(FVector(0.0f, 0.0f, 0.0f), FVector(500.0f, 0.0f, 0.0f), FCollisionShape::MakeSphere(5.0f));
    ASSERT_EQ(Hits.Num(), 1);
    EXPECT_EQ(Hits[0].Time, 0.0f);
    EXPECT_TRUE(Hits[0].bStartPenetrating);
}

TEST_F(FSweepTest, BoxComponentsAreDynamicOverlapVolumes)
{
    AActor* Trigger = World.Spawn<AActor>(FVector(100.0f, 0.0f, 0.0f));
    UBoxComponent* Box = NewObject<UBoxComponent>(Trigger);
    Trigger->SetRootComponent(Box);
    // Nothing has been configured on the box, so these are its defaults, unlike the static,
    // blocking defaults of a mesh component.
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldDynamic);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);

    const TArray<FHitResult> Hits = Sweep(FVector::ZeroVector, FVector(500.0f, 0.0f, 0.0f),
                                          FCollisionShape::MakeSphere(5.0f), FCollisionQueryParams(), ECC_WorldDynamic);
    ASSERT_EQ(Hits.Num(), 1);
    EXPECT_EQ(Hits[0].GetComponent(), Box);
    // An overlap volume is found by a query for its object type but does not count as blocking.
    EXPECT_FALSE(Hits[0].bBlockingHit);
}

TEST(CollisionResponseTest, ResponsesArePerChannelAndBlockByDefault)
{
    FTestWorld World;
    AMeshProbe* Wall = World.Spawn<AMeshProbe>();
    UPrimitiveComponent* Mesh = Wall->Mesh;
    EXPECT_EQ(Mesh->GetCollisionObjectType(), ECC_WorldStatic);
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        EXPECT_EQ(Mesh->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), ECR_Block);
    }
    Mesh->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Visibility), ECR_Block);
    // ECC_MAX is one past the last channel. Setting it must not take effect: the read below gives
    // Ignore, not the Overlap passed here.
    Mesh->SetCollisionResponseToChannel(ECC_MAX, ECR_Overlap);
    EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_MAX), ECR_Ignore);
}
} // namespace
