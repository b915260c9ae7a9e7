/*
 * Runs UFadeObjectsComponent frame by frame in a small world and checks which walls between the
 * camera and a player fade, how the values move and when the base materials return. FFadeScene
 * prepares the world without beginning play; a test then adds walls and players, changes settings
 * by property name, calls Begin and ticks. After that the component works on its own timers, one
 * run per frame in these tests. Results are read from the walls' material slots and from the
 * component's fadeObjects array.
 */
#include "FadingTestContent.h"

#include "CoreUObject/Property.h"
#include "Engine/GameFramework/PlayerCameraManager.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/Materials/Material.h"
#include "Engine/Materials/MaterialInstanceDynamic.h"
#include "Engine/Materials/StaticMesh.h"
#include "Engine/Timers/TimerManager.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The change one step makes to a fade value. Fading out from 0.5 gives 0.333, then 0.167; the
// third step would reach 0 and is held at 0.1.
constexpr float Step = 1.0f / 6.0f; // fadeRate 10 × 1/60 s

/**
 * A camera at (-500, 0, 88) looking along +X at player-class actors near the origin; walls of 20 × 400 × 400 cm
 * stand between them. The fading component sits on an actor of its own far below, without collision. The world
 * begins play in Begin, so the component's settings can be changed before its begin-play.
 */
class FFadeScene : public ::testing::Test
{
protected:
    // Declared before World, so it is constructed first and destroyed last.
    FTestEngine Engine;
    FTestWorld World{/*bBeginPlay=*/false};
    UMaterial* Stone = nullptr;
    UMaterialInstance* FadeMaterial = nullptr;
    AFadeTestWall* Owner = nullptr;
    UFadeObjectsComponent* Fade = nullptr;
    APlayerController* Controller = nullptr;
    AFadeTestWall* Camera = nullptr;

    static inline const FVector CameraLocation = FVector(-500.0f, 0.0f, 88.0f);

    // Owner, Camera and the walls are of the same class and each have a fading component, but
    // SetUp configures only the Owner's. Owner and Camera do not go through SpawnWall and are
    // given no static mesh here.
    void SetUp() override
    {
        Stone = NewObject<UMaterial>(World.Get());
        FadeMaterial = NewObject<UMaterialInstance>(World.Get());
        FadeMaterial->Parent = Stone;
        Owner = World.Spawn<AFadeTestWall>(FVector(0.0f, 0.0f, -10000.0f));
        Fade = Owner->Fade;
        Setting<TSubclassOf<AActor>>("playerClass") = AFadeTestPlayer::StaticClass();
        Setting<UMaterialInstance*>("fadeMaterial") = FadeMaterial;
        Controller = World.Spawn<APlayerController>();
        Camera = World.Spawn<AFadeTestWall>(CameraLocation);
    }

    // Call it once the settings, walls and players are in place. The view target is set after
    // begin-play, when the camera manager is expected to exist. A failed assertion leaves only
    // this function, not the test that called it.
    void Begin()
    {
        World.BeginPlay();
        ASSERT_NE(Controller->PlayerCameraManager, nullptr);
        Controller->PlayerCameraManager->SetViewTarget(Camera);
    }

    // Gives a reference into the live object, so the same call reads or writes a setting. T has to
    // be the property's exact type, since the address is simply taken as a pointer to T. Without
    // Object it works on whatever Fade points to at that moment.
    template <typename T>
    T& Setting(const char* Name, UObject* Object = nullptr)
    {
        UObject* Target = Object ? Object : Fade;
        const FProperty* Property = Target->GetClass()->FindPropertyByName(FName(Name));
        EXPECT_NE(Property, nullptr) << Name;
        return *Property->ContainerPtrToValuePtr<T>(Target);
    }
    // The component's own array, not a copy: it changes with the next tick.
    const TArray<FFadeObjStruct>& Entries() { return Setting<TArray<FFadeObjStruct>>("fadeObjects"); }

    // Each wall gets a mesh of its own with Stone in every slot. With Slots at 0 the wall still
    // has its collision box but no material that could be replaced.
    AFadeTestWall* SpawnWall(const FVector& Location, int32 Slots = 1)
    {
        UStaticMesh* Mesh = NewObject<UStaticMesh>(World.Get());
        // Half extents, which give the wall of 20 × 400 × 400 cm.
        Mesh->CollisionBoxExtent = FVector(10.0f, 200.0f, 200.0f);
        for (int32 Slot = 0; Slot < Slots; ++Slot)
        {
            Mesh->StaticMaterials.Add(Stone);
        }
        AFadeTestWall* Wall = World.Spawn<AFadeTestWall>(Location);
        Wall->Mesh->SetStaticMesh(Mesh);
        return Wall;
    }
    // Half way between the camera and a player at the origin. The wall covers Y from -200 to 200.
    // For a player moved to Y 1000 the line of sight crosses X -250 at Y 500 and passes the wall.
    AFadeTestWall* SpawnWallInFront() { return SpawnWall(FVector(-250.0f, 0.0f, 88.0f)); }
    AFadeTestPlayer* SpawnPlayer(const FVector& Location = FVector::ZeroVector)
    {
        return World.Spawn<AFadeTestPlayer>(Location);
    }

    // Null when the slot holds a plain material; this is how the tests tell a faded slot from a
    // restored one.
    static UMaterialInstanceDynamic* InstanceIn(AFadeTestWall* Wall, int32 Slot = 0)
    {
        return Cast<UMaterialInstanceDynamic>(Wall->Mesh->GetMaterial(Slot));
    }
    /** The "Fade" value in the slot, or NaN when the slot holds no fade instance. */
    static float FadeOf(AFadeTestWall* Wall, int32 Slot = 0)
    {
        const UMaterialInstanceDynamic* Instance = InstanceIn(Wall, Slot);
        // NaN compares unequal to everything, so a missing instance fails the value checks instead
        // of passing as some number.
        return Instance ? Instance->K2_GetScalarParameterValue(FName("Fade")) : NAN;
    }
    // Also true for a wall that never faded and for one without slots.
    static bool IsRestored(AFadeTestWall* Wall)
    {
        for (int32 Slot = 0; Slot < Wall->Mesh->GetNumMaterials(); ++Slot)
        {
            if (InstanceIn(Wall, Slot))
            {
                return false;
            }
        }
        return true;
    }
};

// Takes one wall through the whole cycle: out to 0.1, held there while it occludes, then back to
// 1.0 and to its base material.
TEST_F(FFadeScene, AnOccluderFadesOutThroughAnInstanceAndBackWhenItNoLongerOccludes)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    AFadeTestPlayer* Player = SpawnPlayer();
    Begin();
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone);

    // The first frame makes the entry at 0.5 and steps it once.
    const float FadeOut[] = {0.5f - Step, 0.5f - 2.0f * Step, 0.1f, 0.1f, 0.1f};
    UMaterialInstanceDynamic* Instance = nullptr;
    for (const float Expected : FadeOut)
    {
        World.Tick();
        ASSERT_NE(InstanceIn(Wall), nullptr);
        // Keeps the instance of the first frame, so that the later frames are compared with it.
        Instance = Instance ? Instance : InstanceIn(Wall);
        EXPECT_EQ(InstanceIn(Wall), Instance) << "one instance per slot for the whole fade";
        EXPECT_NEAR(FadeOf(Wall), Expected, 1e-5f);
    }
    EXPECT_EQ(Instance->Parent, FadeMaterial);
    EXPECT_EQ(Instance->GetOuter(), Wall->Mesh);
    EXPECT_EQ(Wall->Mesh->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_EQ(Entries()[0].primitiveComp, Wall->Mesh);
    EXPECT_TRUE(Entries()[0].bToHide);

    // Out of the wall's way: six steps of 1/6 bring 0.1 back to exactly 1.0, which restores the base material.
    Player->SetActorLocation(FVector(0.0f, 1000.0f, 0.0f));
    for (int32 Frame = 1; Frame <= 5; ++Frame)
    {
        World.Tick();
        // Runs from 0.267 in frame 1 to 0.933 in frame 5.
        EXPECT_NEAR(FadeOf(Wall), 0.1f + Frame * Step, 1e-5f) << "frame " << Frame;
    }
    World.Tick();
    // The sixth step would give 0.933 + 0.167 = 1.1 and is held at 1.0, hence the exact
    // comparison. The value is read through the saved pointer because the slot already holds Stone
    // again and FadeOf would return NaN.
    EXPECT_EQ(Instance->K2_GetScalarParameterValue(FName("Fade")), 1.0f);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone);
    EXPECT_EQ(Entries().Num(), 0);
    EXPECT_EQ(Setting<TArray<UPrimitiveComponent*>>("fadeObjectsTemp").Num(), 0);
    EXPECT_EQ(Setting<TArray<UPrimitiveComponent*>>("fadeObjectsHit").Num(), 0);
    EXPECT_EQ(Wall->Mesh->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore) << "never set back";
}

// The fade value belongs to the entry and is stepped once for each instance, not once per run.
// Three slots therefore get 0.333, 0.167 and 0.1 in a single frame, and a wall with more slots
// fades faster.
TEST_F(FFadeScene, EachSlotGetsAnInstanceAndEachInstanceIsOneStep)
{
    AFadeTestWall* Wall = SpawnWall(FVector(-250.0f, 0.0f, 88.0f), /*Slots=*/3);
    SpawnPlayer();
    Begin();

    World.Tick();

    // One run: the instances receive three successive values and the entry ends at farObjectFade.
    EXPECT_NEAR(FadeOf(Wall, 0), 0.5f - Step, 1e-5f);
    EXPECT_NEAR(FadeOf(Wall, 1), 0.5f - 2.0f * Step, 1e-5f);
    EXPECT_FLOAT_EQ(FadeOf(Wall, 2), 0.1f);
    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_EQ(Entries()[0].fadeMID.Num(), 3);
    EXPECT_EQ(Entries()[0].baseMatInterface.Num(), 3);
    EXPECT_EQ(Entries()[0].baseMatInterface[2], Stone);
    EXPECT_FLOAT_EQ(Entries()[0].fadeCurrent, 0.1f);
    EXPECT_NE(InstanceIn(Wall, 0), InstanceIn(Wall, 1));
}

TEST_F(FFadeScene, NothingRunsUntilActivatedAndDeactivatingFreezesTheFade)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    AFadeTestPlayer* Player = SpawnPlayer();
    Setting<bool>("bIsActivate") = false;
    Begin();

    // Twenty frames would be plenty for a full fade; neither the material nor the camera response
    // may have changed.
    World.Tick(20);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone);
    EXPECT_EQ(Wall->Mesh->GetCollisionResponseToChannel(ECC_Camera), ECR_Block);

    // Disabled first and then activated, to show that bIsActivate alone decides.
    Fade->CallFunctionByName<void>(FName("SetEnable"), false);
    Fade->CallFunctionByName<void>(FName("SetActivate"), true);
    EXPECT_FALSE(Setting<bool>("bIsEnabled"));
    World.Tick();
    EXPECT_NEAR(FadeOf(Wall), 0.5f - Step, 1e-5f) << "bIsEnabled changes nothing";

    // Paused with the player gone: the instance stays, with its last value.
    Fade->CallFunctionByName<void>(FName("SetActivate"), false);
    Player->SetActorLocation(FVector(0.0f, 1000.0f, 0.0f));
    World.Tick(20);
    EXPECT_NEAR(FadeOf(Wall), 0.5f - Step, 1e-5f);

    Fade->CallFunctionByName<void>(FName("SetActivate"), true);
    // The same run finds the wall no longer hit and takes the first step back, from 0.333 to 0.5.
    World.Tick();
    EXPECT_NEAR(FadeOf(Wall), 0.5f, 1e-5f) << "fading back resumes";
}

struct FExclusionCase
{
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // scene and the wall as arguments. It is called before Begin.
    void (*Arrange)(FFadeScene& Scene, AFadeTestWall* Wall);
    bool bFaded;
};

// Lets GoogleTest show the case by name instead of dumping its bytes.
void PrintTo(const FExclusionCase& Case, std::ostream* Os)
{
    *Os << Case.Name;
}

// The using-declarations make the two protected members public, so the lambdas in ExclusionCases
// can reach them. Their static_cast from FFadeScene is valid because the one caller of Arrange
// passes an FFadeExclusions.
class FFadeExclusions : public FFadeScene, public ::testing::WithParamInterface<FExclusionCase>
{
public:
    using FFadeScene::Fade;
    using FFadeScene::Setting;
};

TEST_P(FFadeExclusions, OnlyBlockingComponentsOfSweptActorsFade)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    SpawnPlayer();
    GetParam().Arrange(*this, Wall);
    Begin();

    World.Tick(3);

    EXPECT_EQ(!IsRestored(Wall), GetParam().bFaded);
    EXPECT_EQ(Entries().Num(), GetParam().bFaded ? 1 : 0);
}

// PlainWall changes nothing and is the row to compare the others with. The excluding tag has to
// match "No Occlusion" exactly, with the space. ObjectTypeListed repeats OtherObjectType and adds
// the type to objectTypes, which makes the wall fade again. The workDistance of 505 lies between
// the two distances noted below, so that row passes only if the aim point is measured and not the
// actor's location.
const FExclusionCase ExclusionCases[] = {
    {"PlainWall", [](FFadeScene&, AFadeTestWall*) {}, true},
    {"NoOcclusionTag", [](FFadeScene&, AFadeTestWall* Wall) { Wall->Tags.Add(FName("No Occlusion")); }, false},
    {"OtherTag", [](FFadeScene&, AFadeTestWall* Wall) { Wall->Tags.Add(FName("NoOcclusion")); }, true},
    {"OverlapOnly",
     [](FFadeScene&, AFadeTestWall* Wall) { Wall->Mesh->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap); },
     false},
    {"OtherObjectType", [](FFadeScene&, AFadeTestWall* Wall) { Wall->Mesh->SetCollisionObjectType(ECC_WorldDynamic); },
     false},
    {"ObjectTypeListed",
     [](FFadeScene& Scene, AFadeTestWall* Wall)
     {
         Wall->Mesh->SetCollisionObjectType(ECC_WorldDynamic);
         static_cast<FFadeExclusions&>(Scene)
             .Setting<TArray<TEnumAsByte<ECollisionChannel>>>("objectTypes")
             .Add(ECC_WorldDynamic);
     },
     true},
    {"IgnoredActor",
     [](FFadeScene& Scene, AFadeTestWall* Wall)
     { static_cast<FFadeExclusions&>(Scene).Setting<TArray<AActor*>>("actorsIgnore").Add(Wall); },
     false},
    {"WallIsTheOwner",
     [](FFadeScene& Scene, AFadeTestWall* Wall)
     {
         // The scene's usual component is switched off first, while Fade still points to it. From
         // then on Setting and Entries work on the wall's own component, which must not fade the
         // actor it sits on.
         FFadeExclusions& Self = static_cast<FFadeExclusions&>(Scene);
         Self.Setting<bool>("bIsActivate") = false;
         Self.Fade = Wall->Fade;
         Self.Setting<TSubclassOf<AActor>>("playerClass") = AFadeTestPlayer::StaticClass();
     },
     false},
    // The aim point (0, 0, 88) is exactly 500 from the camera; the actor's own location is about 507.7 away.
    {"AimPointAtWorkDistance",
     [](FFadeScene& Scene, AFadeTestWall*)
     { static_cast<FFadeExclusions&>(Scene).Setting<float>("workDistance") = 500.0f; },
     false},
    {"AimPointInsideWorkDistance",
     [](FFadeScene& Scene, AFadeTestWall*)
     { static_cast<FFadeExclusions&>(Scene).Setting<float>("workDistance") = 505.0f; },
     true},
    {"NoPlayerClass",
     [](FFadeScene& Scene, AFadeTestWall*)
     { static_cast<FFadeExclusions&>(Scene).Setting<TSubclassOf<AActor>>("playerClass") = nullptr; },
     false},
    {"PendingDestruction", [](FFadeScene&, AFadeTestWall* Wall) { Wall->Mesh->MarkPendingKill(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FFadeExclusions, ::testing::ValuesIn(ExclusionCases),
                         [](const ::testing::TestParamInfo<FExclusionCase>& Info) { return Info.param.Name; });

// The lines to players at Y -50 and 50 cross the wall at about Y -25 and 25, so both hit it. The
// value has to be 0.333; a second step for the second player would give 0.167.
TEST_F(FFadeScene, AComponentHitForTwoPlayersGetsOneEntry)
{
    AFadeTestWall* Shared = SpawnWallInFront();
    SpawnPlayer(FVector(0.0f, -50.0f, 0.0f));
    SpawnPlayer(FVector(0.0f, 50.0f, 0.0f));
    Begin();

    World.Tick();

    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_EQ(Entries()[0].primitiveComp, Shared->Mesh);
    EXPECT_NEAR(FadeOf(Shared), 0.5f - Step, 1e-5f);
}

TEST_F(FFadeScene, EachPlayerKeepsItsOwnOccluderFaded)
{
    // The first wall stands before the first player only, the second before the second player only.
    AFadeTestWall* First = SpawnWall(FVector(-250.0f, -1000.0f, 88.0f));
    AFadeTestWall* Second = SpawnWall(FVector(-250.0f, 1000.0f, 88.0f));
    AFadeTestWall* Clear = SpawnWall(FVector(-250.0f, 3000.0f, 88.0f));
    SpawnPlayer(FVector(0.0f, -2000.0f, 0.0f));
    AFadeTestPlayer* SecondPlayer = SpawnPlayer(FVector(0.0f, 2000.0f, 0.0f));
    Begin();

    World.Tick(3);
    EXPECT_FLOAT_EQ(FadeOf(First), 0.1f);
    EXPECT_FLOAT_EQ(FadeOf(Second), 0.1f);
    EXPECT_TRUE(IsRestored(Clear));

    // The line to this place crosses X -250 at Y 3000, where Clear stands. The single entry
    // expected below thus also shows that Clear is not picked up for this player.
    SecondPlayer->SetActorLocation(FVector(0.0f, 6000.0f, 0.0f));
    // Six runs are what it takes to go from 0.1 back to 1.0.
    World.Tick(6);
    EXPECT_FLOAT_EQ(FadeOf(First), 0.1f);
    EXPECT_TRUE(IsRestored(Second));
    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_EQ(Entries()[0].primitiveComp, First->Mesh);
}

// A new hit does not turn a returning entry round. It climbs to 1.0, is removed and gives the base
// material back; the next run then makes a new entry with a new instance, starting from 0.5 again.
TEST_F(FFadeScene, AComponentHitAgainWhileFadingBackKeepsFadingBackThenStartsAnew)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    AFadeTestPlayer* Player = SpawnPlayer();
    Begin();
    World.Tick(3);
    UMaterialInstanceDynamic* FirstInstance = InstanceIn(Wall);

    Player->SetActorLocation(FVector(0.0f, 1000.0f, 0.0f));
    World.Tick();
    Player->SetActorLocation(FVector::ZeroVector);
    // Starts at 2 because the tick before the player came back was frame 1 of the way up.
    for (int32 Frame = 2; Frame <= 5; ++Frame)
    {
        World.Tick();
        EXPECT_NEAR(FadeOf(Wall), 0.1f + Frame * Step, 1e-5f) << "frame " << Frame;
    }
    World.Tick();
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone) << "restored although it is hit";

    World.Tick();
    ASSERT_NE(InstanceIn(Wall), nullptr);
    EXPECT_NE(InstanceIn(Wall), FirstInstance);
    EXPECT_NEAR(FadeOf(Wall), 0.5f - Step, 1e-5f);
}

// The first wall is released one frame before the second, so it is one step ahead, 0.933 against
// 0.767. In the next run its entry is removed and the second moves down to its index. If the loop
// then went on to the following index, the second wall would stay at 0.767 for that frame.
TEST_F(FFadeScene, TheEntryMovingIntoAFinishedEntrysPlaceIsStepped)
{
    AFadeTestWall* First = SpawnWall(FVector(-250.0f, -1000.0f, 88.0f));
    AFadeTestWall* Second = SpawnWall(FVector(-250.0f, 1000.0f, 88.0f));
    AFadeTestPlayer* FirstPlayer = SpawnPlayer(FVector(0.0f, -2000.0f, 0.0f));
    AFadeTestPlayer* SecondPlayer = SpawnPlayer(FVector(0.0f, 2000.0f, 0.0f));
    Begin();
    World.Tick(3);

    FirstPlayer->SetActorLocation(FVector(0.0f, -6000.0f, 0.0f));
    World.Tick();
    SecondPlayer->SetActorLocation(FVector(0.0f, 6000.0f, 0.0f));
    World.Tick(4);
    EXPECT_NEAR(FadeOf(First), 0.1f + 5.0f * Step, 1e-5f);
    EXPECT_NEAR(FadeOf(Second), 0.1f + 4.0f * Step, 1e-5f);

    World.Tick();
    EXPECT_TRUE(IsRestored(First));
    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_NEAR(FadeOf(Second), 0.1f + 5.0f * Step, 1e-5f) << "moved to index 0 in the same run and stepped";
}

// An entry without slots has no value of its own to write, so its end depends on the value another
// entry wrote last.
TEST_F(FFadeScene, AnEntryWithoutSlotsFinishesOnlyAfterAnotherEntryReachedOne)
{
    AFadeTestWall* Bare = SpawnWall(FVector(-250.0f, 1000.0f, 88.0f), /*Slots=*/0);
    AFadeTestWall* Painted = SpawnWall(FVector(-250.0f, -1000.0f, 88.0f));
    AFadeTestPlayer* BarePlayer = SpawnPlayer(FVector(0.0f, 2000.0f, 0.0f));
    AFadeTestPlayer* PaintedPlayer = SpawnPlayer(FVector(0.0f, -2000.0f, 0.0f));
    Begin();
    World.Tick(3);
    ASSERT_EQ(Entries().Num(), 2);
    // The rest depends on this order: the bare entry is visited before the painted one writes 1.0,
    // and so it is removed one run later.
    EXPECT_EQ(Entries()[0].primitiveComp, Bare->Mesh);

    // Not hit any more, the bare entry writes nothing and LastFadeValue stays 0.1: it lingers.
    BarePlayer->SetActorLocation(FVector(0.0f, 6000.0f, 0.0f));
    World.Tick(10);
    ASSERT_EQ(Entries().Num(), 2);

    // Now the painted entry (after it) fades back; its 1.0 finishes it, then the bare one in the next run.
    PaintedPlayer->SetActorLocation(FVector(0.0f, -6000.0f, 0.0f));
    World.Tick(6);
    EXPECT_TRUE(IsRestored(Painted));
    ASSERT_EQ(Entries().Num(), 1);
    EXPECT_EQ(Entries()[0].primitiveComp, Bare->Mesh);
    World.Tick();
    EXPECT_EQ(Entries().Num(), 0);
}

TEST_F(FFadeScene, TheTimersAreArmedAtBeginPlayAndNeverCleared)
{
    // Two fading components play here (this one and the camera actor's), each with its two looping timers.
    FTimerManager& Timers = World->GetTimerManager();
    // No timer exists before play, so the four counted next come from begin-play.
    EXPECT_EQ(Timers.GetNumTimers(), 0);
    Begin();
    EXPECT_EQ(Timers.GetNumTimers(), 4);

    // Switching off and on again, with many frames in between, may neither remove a timer nor add
    // a second pair.
    Fade->CallFunctionByName<void>(FName("SetActivate"), false);
    World.Tick(100);
    Fade->CallFunctionByName<void>(FName("SetActivate"), true);
    World.Tick(100);
    EXPECT_EQ(Timers.GetNumTimers(), 4);
}

// The player still stands behind the wall, but without a camera manager there is no hit to keep
// the wall faded. Six runs bring it from 0.1 back to 1.0.
TEST_F(FFadeScene, WithoutACameraNothingIsSweptAndFadedComponentsFadeBack)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    SpawnPlayer();
    Begin();
    World.Tick(3);
    ASSERT_FALSE(IsRestored(Wall));

    Controller->PlayerCameraManager->Destroy();
    World.Tick(6);
    EXPECT_TRUE(IsRestored(Wall));

    // Goes on without any controller; the runs must cope with that and leave the wall as it is.
    Controller->Destroy();
    World.Tick(10);
    EXPECT_TRUE(IsRestored(Wall));
    EXPECT_EQ(Entries().Num(), 0);
}

TEST_F(FFadeScene, AFadedComponentDestroyedMidFadeIsDroppedSafely)
{
    AFadeTestWall* Wall = SpawnWallInFront();
    SpawnPlayer();
    Begin();
    World.Tick(3);
    ASSERT_EQ(Entries().Num(), 1);
    UMaterialInstanceDynamic* Instance = InstanceIn(Wall);
    ASSERT_NE(Instance, nullptr);
    // Taken before the wall is destroyed. The path is built from the chain of outers, so an equal
    // path afterwards shows that the component is still there as the outer.
    const FString InstancePath = Instance->GetPathName();

    Wall->Destroy();
    // Collects garbage without ticking in between, so the component has had no run in which it
    // could drop the entry.
    CollectGarbage();
    CollectGarbage();
    ASSERT_EQ(Entries().Num(), 1) << "the entry still holds its instances until the next step";
    ASSERT_EQ(Entries()[0].fadeMID.Num(), 1);
    EXPECT_EQ(Entries()[0].fadeMID[0], Instance);
    EXPECT_EQ(Instance->GetPathName(), InstancePath) << "the destroyed wall's component stays in memory as its outer";
    World.Tick(10);

    EXPECT_EQ(Entries().Num(), 0);
}
} // namespace
