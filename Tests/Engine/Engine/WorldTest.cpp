/*
 * Checks the life of actors in a world: spawning, beginning play, ticking, destruction, collection
 * and lookup by class, and last the clock that the world shares with its timers. Lifecycle probes
 * write a letter and their label to a log string, B for beginning play, T for a tick and E for the
 * end of play, so "TATB" reads as a tick of A followed by one of B. A probe's events appear only
 * once a test has handed it a string, which is why spawning into a playing world leaves no entry.
 */
#include "EngineTestActors.h"
#include "TestWorld.h"

#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/Timers/TimerManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(World, ActorsBeginPlayWithTheWorldOrAtSpawnAndTickInSpawnOrder)
{
    FString Log; // outlives the world: its actors write to it when the world ends play
    FTestWorld World(/*bBeginPlay=*/false);
    ALifecycleProbe* First = World.Spawn<ALifecycleProbe>();
    First->Log = &Log;
    // The frame moves the world's clock although no actor ticks in it; the time checked at the end
    // of the test includes it.
    World.Tick(1);
    EXPECT_FALSE(First->HasActorBegunPlay());
    EXPECT_EQ(First->Ticks, 0) << "actors tick only once they have begun play";
    EXPECT_TRUE(First->Probe->IsRegistered()) << "default subobjects are registered at spawn";

    World.BeginPlay();
    EXPECT_EQ(Log, "BA");
    EXPECT_EQ(First->Probe->BeginPlays, 1);

    ALifecycleProbe* Second = World->SpawnActor<ALifecycleProbe>();
    EXPECT_EQ(Second->BeginPlays, 1) << "an actor spawned into a playing world begins play before SpawnActor returns";
    Second->Log = &Log;
    Second->Label = "B";
    // Drops the "BA" from beginning play, so that the next comparison sees nothing but ticks.
    Log.Empty();

    World.Tick(2);
    EXPECT_EQ(Log, "TATBTATB");
    EXPECT_EQ(First->Probe->Ticks, 2);

    First->SetActorTickEnabled(false);
    World.Tick(1);
    EXPECT_EQ(First->Ticks, 2);
    EXPECT_EQ(Second->Ticks, 3);
    EXPECT_EQ(First->Probe->Ticks, 3) << "a component ticks on its own tick function";
    EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), FTestWorld::DeltaSeconds);
    // One frame before play, two with both actors ticking and one with First's tick switched off
    // make four.
    EXPECT_NEAR(World->GetTimeSeconds(), 4.0f / 60.0f, 1.0e-6f);
    EXPECT_FLOAT_EQ(World->GetGravityZ(), -980.0f);
}

TEST(World, DestroyEndsPlayRemovesTheActorAndTheCollectorFreesIt)
{
    FTestWorld World;
    FString Log;
    ALifecycleProbe* Doomed = World.Spawn<ALifecycleProbe>();
    ALifecycleProbe* Kept = World.Spawn<ALifecycleProbe>();
    // Kept gets no log: the string is declared after the world and so dies before it, and Kept is
    // still there to end play when the world goes.
    Doomed->Log = &Log;
    TWeakObjectPtr<ALifecycleProbe> WeakDoomed(Doomed);
    TWeakObjectPtr<UTickingProbeComponent> WeakComponent(Doomed->Probe);
    TWeakObjectPtr<ALifecycleProbe> WeakKept(Kept);

    CollectGarbage();
    ASSERT_TRUE(WeakDoomed.IsValid()) << "the world keeps its actors alive";
    ASSERT_TRUE(WeakComponent.IsValid()) << "an actor keeps its components alive";

    // The counter is static and may already have grown in earlier tests, so only its increase is
    // compared.
    const int32 DestructedBefore = ALifecycleProbe::Destructed;
    EXPECT_TRUE(Doomed->Destroy());
    EXPECT_EQ(Log, "EA");
    EXPECT_EQ(Doomed->LastEndPlayReason, EEndPlayReason::Destroyed);
    EXPECT_FALSE(WeakDoomed.IsValid()) << "weak pointers stop seeing a destroyed actor at once";
    EXPECT_FALSE(WeakComponent.IsValid());
    EXPECT_FALSE(World->GetActors().Contains(Doomed));
    // The object can still be called because its memory goes only with the collection further
    // down, even though the weak pointers already report it as gone. The unchanged log shows that
    // play does not end a second time.
    EXPECT_TRUE(Doomed->Destroy()) << "destroying twice is harmless";
    EXPECT_EQ(Log, "EA");

    World.Tick(1);
    CollectGarbage();
    EXPECT_EQ(ALifecycleProbe::Destructed, DestructedBefore + 1);
    EXPECT_TRUE(WeakKept.IsValid());
    EXPECT_EQ(Kept->Ticks, 1);
}

TEST(World, SpawnRefusesWhatIsNoActorClassOrAnAbstractOneAndPlacesTheRoot)
{
    FTestWorld World;
    EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
    // A real class that is not an actor's, so the type is what has to be refused here and not a
    // null pointer.
    EXPECT_EQ(World->SpawnActor(UTickingProbeComponent::StaticClass()), nullptr);

    const FVector Location(10.0f, 20.0f, 30.0f);
    const FRotator Rotation(0.0f, 90.0f, 0.0f);
    ACharacter* Character = World->SpawnActor<ACharacter>(ACharacter::StaticClass(), Location, Rotation);
    ASSERT_NE(Character, nullptr);
    EXPECT_EQ(Character->GetActorLocation(), Location);
    EXPECT_EQ(Character->GetActorRotation(), Rotation);
    EXPECT_EQ(Character->GetWorld(), World.Get());
    EXPECT_EQ(Character->GetLocalRole(), ROLE_Authority);
    EXPECT_TRUE(Character->HasAuthority());

    // The spawn succeeds, but a plain AActor has no root component to hold a transform, so the
    // given place is lost and its location reads as zero.
    AActor* WithoutRoot = World->SpawnActor(AActor::StaticClass(), &Location, &Rotation);
    ASSERT_NE(WithoutRoot, nullptr);
    EXPECT_EQ(WithoutRoot->GetActorLocation(), FVector::ZeroVector) << "an actor without a root has no place";
    EXPECT_EQ(WithoutRoot->GetActorUpVector(), FVector::UpVector);

    FActorSpawnParameters Named;
    // The first spawn takes the name in this world; the second gets null and no substitute name.
    Named.Name = FName("Unique");
    EXPECT_NE(World->SpawnActor(AActor::StaticClass(), nullptr, nullptr, Named), nullptr);
    EXPECT_EQ(World->SpawnActor(AActor::StaticClass(), nullptr, nullptr, Named), nullptr) << "a used name";
}

TEST(World, GetAllActorsOfClassListsLiveActorsOfTheClassInSpawnOrder)
{
    FTestWorld World;
    ALifecycleProbe* A = World.Spawn<ALifecycleProbe>();
    World.Spawn<ATimerProbe>();
    ALifecycleProbeChild* B = World.Spawn<ALifecycleProbeChild>();
    ALifecycleProbe* C = World.Spawn<ALifecycleProbe>();
    ALifecycleProbe* Gone = World.Spawn<ALifecycleProbe>();
    Gone->Destroy();

    // Filled beforehand so that appending would be noticed: the result would be A, A, B, C.
    TArray<AActor*> Found{A};
    UGameplayStatics::GetAllActorsOfClass(C, ALifecycleProbe::StaticClass(), Found);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Found, (TArray<AActor*>{A, B, C})) << "the output is emptied first; subclasses count";

    UGameplayStatics::GetAllActorsOfClass(C, ALifecycleProbeChild::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{B}));

    UGameplayStatics::GetAllActorsOfClass(C, nullptr, Found);
    EXPECT_TRUE(Found.IsEmpty());

    FTestWorld Other;
    UGameplayStatics::GetAllActorsOfClass(Other.Get(), ALifecycleProbe::StaticClass(), Found);
    EXPECT_TRUE(Found.IsEmpty()) << "each world has its own actors";
}

TEST(World, GetAllActorsOfClassSeesSpawnsAndDestructionsBetweenCalls)
{
    FTestWorld World;
    ALifecycleProbe* A = World.Spawn<ALifecycleProbe>();
    TArray<AActor*> Found;
    // The same query is repeated around each change, so a result carried over from an earlier call
    // would be caught.
    UGameplayStatics::GetAllActorsOfClass(A, ALifecycleProbe::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{A}));

    ALifecycleProbeChild* B = World.Spawn<ALifecycleProbeChild>();
    UGameplayStatics::GetAllActorsOfClass(A, ALifecycleProbe::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{A, B})) << "an actor spawned since the last call";

    A->Destroy();
    UGameplayStatics::GetAllActorsOfClass(B, ALifecycleProbe::StaticClass(), Found);
    EXPECT_EQ(Found, (TArray<AActor*>{B})) << "an actor destroyed since the last call";

    // Marks B dead without Destroy, so the query has to skip it by its state. The world itself
    // serves as context now, since both actors are dead.
    B->MarkPendingKill();
    UGameplayStatics::GetAllActorsOfClass(World.Get(), ALifecycleProbe::StaticClass(), Found);
    EXPECT_TRUE(Found.IsEmpty()) << "an actor killed without leaving the world";
}

TEST(World, DestroyWorldEndsPlayForEveryActor)
{
    FString Log;
    {
        // The inner scope ends the world's life before Log is read, while the string outside it is
        // still there to receive the last entry.
        FTestWorld World;
        ALifecycleProbe* Actor = World.Spawn<ALifecycleProbe>();
        Actor->Log = &Log;
    }
    EXPECT_EQ(Log, "EA");
}
} // namespace

TEST(World, TimersAndTheWorldsTimeReadOneClockOverALongSession)
{
    FTestWorld World;
    // Negative until the timer fires, so that a timer that never fired is told apart from one that
    // fired at the wrong time.
    float FiredAt = -1.0f;
    FTimerHandle Handle;
    // An hour of frames: a sum kept in float apart from the timers' drifts by whole frames by then.
    const float Delay = 3600.0f;
    World->GetTimerManager().SetTimer(
        Handle, FTimerDelegate::CreateLambda([&World, &FiredAt] { FiredAt = World->GetTimeSeconds(); }), Delay, false);
    // 3600 s at 60 frames a second are 216000 frames; one more allows for rounding in the frame
    // that reaches the delay.
    World.Tick(FTestWorld::FramesFor(Delay) + 1);
    ASSERT_GE(FiredAt, 0.0f);
    // The accepted window runs from half a frame before the hour to one frame after it, roughly
    // 3599.992 to 3600.017 s.
    EXPECT_GE(FiredAt, Delay - 0.5f * FTestWorld::DeltaSeconds)
        << "the timer fires when the world's time says it is due";
    EXPECT_LT(FiredAt, Delay + FTestWorld::DeltaSeconds);
    // Compared exactly: the timers' time narrowed to float must be the very value the world
    // reports, which two separately summed clocks would hardly give after so many frames.
    EXPECT_EQ(World->GetTimeSeconds(), static_cast<float>(World->GetTimerManager().GetTime()));
}
