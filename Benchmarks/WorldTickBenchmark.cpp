// One frame of a level: N of content's goblins, each with an active effect and a granted ability, standing in 10
// turned arenas (N/10 in each) whose next waves are still pending; a fading component sweeping from the camera to
// the player past N/10 walls, a few of them in the way.

#include "Arena/Arena.h"
#include "BenchmarkContent.h"
#include "BenchmarkSupport.h"
#include "BP_Goblin.h"
#include "CoreUObject/Property.h"
#include "Engine/Components/BoxComponent.h"
#include "Engine/GameFramework/PlayerCameraManager.h"
#include "Engine/GameFramework/PlayerController.h"
#include "Engine/Materials/Material.h"
#include "Engine/Materials/MaterialInstance.h"
#include "Engine/Materials/StaticMesh.h"
#include "FadeObjectsComponent.h"
#include "TestWorld.h"

#include <cmath>
#include <vector>

/** The actor the fading component keeps visible. */
class ABenchPlayer : public AActor
{
    DECLARE_CLASS(ABenchPlayer, AActor)

public:
    explicit ABenchPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // Spawn locations end up on the root component, so even an actor with nothing else to show
        // needs one before it can stand anywhere.
        Root = CreateDefaultSubobject<USceneComponent>("Root");
        SetRootComponent(Root);
    }
    static void BindReflection(TClassBinder<ABenchPlayer>& B) { VM_PROPERTY(B, Root, EPropertyFlags::Instanced); }

    USceneComponent* Root = nullptr;
};
IMPLEMENT_CONTENT_CLASS(ABenchPlayer, "/Game/Benchmarks")

/** Where the fading component lives: an actor of its own. */
class ABenchFader : public AActor
{
    DECLARE_CLASS(ABenchFader, AActor)

public:
    explicit ABenchFader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        Root = CreateDefaultSubobject<USceneComponent>("Root");
        SetRootComponent(Root);
        // The fading component has no place of its own in the level; it works from the player and
        // the view, so its owner can stand far away from both.
        Fade = CreateDefaultSubobject<UFadeObjectsComponent>("Fade");
    }
    static void BindReflection(TClassBinder<ABenchFader>& B)
    {
        VM_PROPERTY(B, Root, EPropertyFlags::Instanced);
        VM_PROPERTY(B, Fade, EPropertyFlags::Instanced);
    }

    USceneComponent* Root = nullptr;
    UFadeObjectsComponent* Fade = nullptr;
};
IMPLEMENT_CONTENT_CLASS(ABenchFader, "/Game/Benchmarks")

namespace
{
constexpr int32 ArenaCount = 10;
constexpr float Spacing = 100.0f;
// Shared by the arenas, the goblin grid and the plain boxes. All three must turn by the same
// angle, or goblins near a corner could fall outside their box.
constexpr float ArenaYaw = 30.0f;
constexpr int32 WallsInTheWay = 4;
const FVector PlayerLocation(0.0f, -3000.0f, 0.0f);
const FVector CameraLocation(-600.0f, -3000.0f, 88.0f);

// Reaches a reflected property by its name and returns a reference into the object itself, so
// assigning to the result writes the property. The name must exist on the object's class and T
// must be the property's exact type, because the lookup is dereferenced directly.
template <typename T>
T& Setting(UObject* Object, const char* Name)
{
    return *Object->GetClass()->FindPropertyByName(FName(Name))->ContainerPtrToValuePtr<T>(Object);
}

/** The level of the benchmark, built before the first measured frame. */
struct FArenaLevel
{
    FTestEngine Engine;
    // Play is held back so that the arenas can get their boxes and waves first; the constructor
    // calls BeginPlay itself.
    FTestWorld World{/*bBeginPlay=*/false};
    int32 PerArena = 0;
    int32 Side = 0;
    float HalfSize = 0.0f;
    float ArenaStep = 0.0f;
    // Centres and wall locations are recorded while the level is built, so that FPlainFrame can
    // lay out the same scene.
    std::vector<FVector> ArenaCentres;
    std::vector<FVector> WallLocations;
    FVector WallExtent = FVector(10.0f, 200.0f, 200.0f);

    explicit FArenaLevel(int32 Characters)
    {
        // The division drops any remainder: 1000 characters give 100 in each arena, while 1005
        // would still give 100.
        PerArena = Characters / ArenaCount;
        // The smallest square grid that holds an arena's goblins. For 100 of them Side is 10,
        // HalfSize is 10 * 50 + 100 = 600 and ArenaStep is 2800. A box turned by any angle reaches
        // at most 600 * 1.42, about 850, from its centre, so neighbouring arenas never touch.
        Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(PerArena))));
        HalfSize = static_cast<float>(Side) * Spacing * 0.5f + Spacing;
        ArenaStep = 3.0f * HalfSize + 1000.0f;

        for (int32 Index = 0; Index < ArenaCount; ++Index)
        {
            ArenaCentres.push_back(FVector(static_cast<float>(Index) * ArenaStep, 0.0f, 0.0f));
            AArena* Arena = World.Spawn<AArena>(ArenaCentres.back(), FRotator(0.0f, ArenaYaw, 0.0f));
            Arena->BoxComponent->SetBoxExtent(FVector(HalfSize, HalfSize, 200.0f));
            FEnemyStruct Wave;
            Wave.Enemy = ABP_Goblin::StaticClass();
            Wave.SpawnInfo.SpawnLocationObjectRef = Arena;
            Wave.SpawnInfo.NumberOfEnemies = 3;
            // A delay this long keeps the wave waiting through the run, so the number of goblins
            // stays at what is spawned below.
            Wave.SpawnInfo.SpawnDelay = 1.0e6f;
            Arena->EnemyType.Add(Wave);
        }
        World.BeginPlay();
        // The loop walks a copy of the actor list, so a call that adds or removes actors can't
        // disturb the iteration.
        for (AActor* Actor : TArray<AActor*>(World->GetActors()))
        {
            if (Actor->IsA(AArena::StaticClass()))
            {
                Actor->CallFunctionByName("SpawnStart");
            }
        }

        for (int32 Arena = 0; Arena < ArenaCount; ++Arena)
        {
            for (int32 Index = 0; Index < PerArena; ++Index)
            {
                Bench::SpawnGoblin(World.Get(), ArenaCentres[Arena] + GoblinOffset(Index));
            }
        }
        BuildFading(Characters / 10);
    }

    /** A goblin's place in its arena: a square grid, turned with the arena. */
    FVector GoblinOffset(int32 Index) const
    {
        // Centres the grid on the arena. With Side 10, index 23 is column 3 and row 2, which
        // become -1.5 and -2.5, so the offset is (-150, -250) before the turn. The outermost
        // goblins sit 450 from the centre along an axis, 150 inside the box.
        const float Column = static_cast<float>(Index % Side) - static_cast<float>(Side - 1) * 0.5f;
        const float Row = static_cast<float>(Index / Side) - static_cast<float>(Side - 1) * 0.5f;
        return FRotator(0.0f, ArenaYaw, 0.0f).RotateVector(FVector(Column * Spacing, Row * Spacing, 0.0f));
    }

    void BuildFading(int32 Walls)
    {
        UMaterial* Stone = NewObject<UMaterial>(World.Get());
        UMaterialInstance* FadeMaterial = NewObject<UMaterialInstance>(World.Get());
        FadeMaterial->Parent = Stone;
        UStaticMesh* Mesh = NewObject<UStaticMesh>(World.Get());
        Mesh->CollisionBoxExtent = WallExtent;
        Mesh->StaticMaterials.Add(Stone);

        ABenchFader* Fader = World.Spawn<ABenchFader>(FVector(0.0f, 0.0f, -10000.0f));
        // The component's settings are written by name through reflection. Both the player and the
        // view target spawned below are of the class given here.
        Setting<TSubclassOf<AActor>>(Fader->Fade, "playerClass") = ABenchPlayer::StaticClass();
        Setting<UMaterialInstance*>(Fader->Fade, "fadeMaterial") = FadeMaterial;
        World.Spawn<ABenchPlayer>(PlayerLocation);
        APlayerController* Controller = World.Spawn<APlayerController>();
        // The view starts at an actor 600 units from the player on the same Y, which fixes the
        // line that the first walls have to cross.
        Controller->PlayerCameraManager->SetViewTarget(World.Spawn<ABenchPlayer>(CameraLocation));

        // Walls 0 to 3 stand at X -100, -200, -300 and -400, between the camera at -600 and the
        // player at 0. Wall 4 goes to (2000, -6000) and wall 105 to (2500, -6500), at least 3000
        // away in Y from the line of sight. With fewer than four walls, all of them are in the
        // way.
        for (int32 Index = 0; Index < Walls; ++Index)
        {
            // The first few stand between camera and player; the rest line the level's far side.
            const FVector Location =
                Index < WallsInTheWay ? FVector(-100.0f - 100.0f * static_cast<float>(Index), PlayerLocation.Y, 88.0f)
                                      : FVector(static_cast<float>(Index % 100) * 500.0f,
                                                -6000.0f - static_cast<float>(Index / 100) * 500.0f, 0.0f);
            ABenchWall* Wall = World.Spawn<ABenchWall>(Location);
            Wall->Mesh->SetStaticMesh(Mesh);
            WallLocations.push_back(Location);
        }
    }
};
/** The lower bound: the frame's arithmetic on plain structures. */
struct FPlainFrame
{
    struct FCharacter
    {
        FVector Location;
        FVector Velocity;
        // The result of the previous frame, kept so that only a change counts as an event.
        bool bInside = false;
    };
    struct FBox
    {
        FVector Centre;
        // The box's own directions in world space, each of length one, so a dot product with one
        // gives a distance along it.
        FVector Axes[3];
        FVector Extent;
    };

    // Stored arena by arena in blocks of PerArena; Tick finds an arena's characters by position
    // alone, so this order must hold.
    std::vector<FCharacter> Characters;
    std::vector<FBox> Arenas;
    std::vector<FVector> Walls;
    FVector WallExtent;
    int32 PerArena = 0;
    int64_t Events = 0;
    int64_t Hits = 0;

    explicit FPlainFrame(const FArenaLevel& Level)
        : Walls(Level.WallLocations)
        , WallExtent(Level.WallExtent)
        , PerArena(Level.PerArena)
    {
        const FRotator Turn(0.0f, ArenaYaw, 0.0f);
        for (const FVector& Centre : Level.ArenaCentres)
        {
            Arenas.push_back({Centre,
                              {Turn.RotateVector(FVector::ForwardVector), Turn.RotateVector(FVector::RightVector),
                               Turn.RotateVector(FVector::UpVector)},
                              FVector(Level.HalfSize, Level.HalfSize, 200.0f)});
            for (int32 Index = 0; Index < Level.PerArena; ++Index)
            {
                Characters.push_back({Centre + Level.GoblinOffset(Index), FVector::ZeroVector, false});
            }
        }
    }

    // Does a frame's work in three passes: move the characters, test each against its arena's box,
    // then test every wall against the line from camera to player.
    void Tick(float DeltaSeconds)
    {
        for (FCharacter& Character : Characters)
        {
            // Velocities are zero and nobody moves, but the addition is still part of the cost
            // being measured.
            Character.Location += Character.Velocity * DeltaSeconds;
        }
        for (size_t Arena = 0; Arena < Arenas.size(); ++Arena)
        {
            const FBox& Box = Arenas[Arena];
            // Arena 2 with 100 goblins covers indices 200 to 299. Each character is tested against
            // its own arena only, not against all ten.
            for (size_t Index = Arena * PerArena; Index < (Arena + 1) * PerArena; ++Index)
            {
                FCharacter& Character = Characters[Index];
                const FVector Offset = Character.Location - Box.Centre;
                // Projecting the offset on the box's axes tests a turned box without turning the
                // point. The limits are inclusive.
                const bool bInside = FMath::Abs(Offset | Box.Axes[0]) <= Box.Extent.X &&
                                     FMath::Abs(Offset | Box.Axes[1]) <= Box.Extent.Y &&
                                     FMath::Abs(Offset | Box.Axes[2]) <= Box.Extent.Z;
                // The first frame counts one event for every character, as all start outside;
                // later frames add none.
                Events += bInside != Character.bInside ? 1 : 0;
                Character.bInside = bInside;
            }
        }
        const FVector Start = CameraLocation;
        const FVector Delta = PlayerLocation + FVector(0.0f, 0.0f, 88.0f) - Start;
        for (const FVector& Wall : Walls)
        {
            // Enter and Exit are fractions of the way from camera to player. Each axis narrows the
            // range, and the wall is hit if something of it remains.
            float Enter = 0.0f;
            float Exit = 1.0f;
            const float Starts[3] = {Start.X - Wall.X, Start.Y - Wall.Y, Start.Z - Wall.Z};
            const float Deltas[3] = {Delta.X, Delta.Y, Delta.Z};
            const float Extents[3] = {WallExtent.X, WallExtent.Y, WallExtent.Z};
            for (int32 Axis = 0; Axis < 3; ++Axis)
            {
                const float S = Starts[Axis];
                const float D = Deltas[Axis];
                // The wall grows by 40 on every side, so a line passing that close to it also
                // counts as a hit.
                const float E = Extents[Axis] + 40.0f;
                // Along this axis the line doesn't move, so dividing by D is impossible. Either it
                // lies within the wall's range and the axis sets no limit, or Exit drops to -1,
                // below any Enter, and the wall is missed.
                if (FMath::Abs(D) < SMALL_NUMBER)
                {
                    Exit = FMath::Abs(S) > E ? -1.0f : Exit;
                    continue;
                }
                // For the wall at X -100, S is -500, D is 600 and E is 50, giving 0.75 and about
                // 0.92: a hit. Min and Max below put the two in order when D is negative.
                const float Near = (-E - S) / D;
                const float Far = (E - S) / D;
                Enter = FMath::Max(Enter, FMath::Min(Near, Far));
                Exit = FMath::Min(Exit, FMath::Max(Near, Far));
            }
            Hits += Enter <= Exit ? 1 : 0;
        }
        // Makes the counters count as used, so the compiler can't drop the loops that produce
        // them.
        benchmark::DoNotOptimize(Events);
        benchmark::DoNotOptimize(Hits);
    }
};

void BM_WorldTick(benchmark::State& State)
{
    FArenaLevel Level(static_cast<int32>(State.range(0)));
    // The first frames make the overlaps and the fade entries; the measured ones are the steady frames after.
    Level.World.Tick(10);

    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        // Only the world's tick is timed; building the level and the warm-up frames stay out of
        // the result.
        Timer.Time([&] { Level.World->Tick(FTestWorld::DeltaSeconds); });
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));

    // Built from the same level and ticked with the same time step, so both figures describe the
    // same scene.
    FPlainFrame Plain(Level);
    Timer.ReportAgainst(Bench::MeasureLowerBound([&] { Plain.Tick(FTestWorld::DeltaSeconds); }));
}
BENCHMARK(BM_WorldTick)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
