/*
 * Checks the order in which one world frame runs actor and component ticks, and what happens when
 * a tick changes the world halfway through. Scripted actors and components add their labels to a
 * shared string, so a frame reads as a sequence such as AaBbCc: an actor, then its components, in
 * spawn order. The first test runs a table of scripts and compares two frames per case, since some
 * changes show only in the second. The other tests hold back the start of play, because they
 * depend on what happens when ticks register.
 */
#include "EngineTestActors.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
/** Three playing actors, A, B and C, each with a ticking component (a, b and c), logging to one log. */
struct FThreeActors
{
    // Members are destroyed in reverse order of declaration, so this has to stay above World.
    FString Log; // outlives the world: its actors write to it when the world ends play
    FTestWorld World;
    // Holds only A, B and C. Spawn does not add to it, so indexes 0 to 2 keep their meaning when a
    // script spawns D.
    std::vector<AScriptedTickActor*> Actors;

    FThreeActors()
    {
        for (const char* Label : {"A", "B", "C"})
        {
            Actors.push_back(Spawn(Label));
        }
    }

    // The log and label are set only once SpawnActor has returned, so code that runs inside the
    // spawn does not have them yet.
    AScriptedTickActor* Spawn(const char* Label)
    {
        AScriptedTickActor* Actor = World->SpawnActor<AScriptedTickActor>();
        Actor->Log = &Log;
        Actor->Label = Label;
        return Actor;
    }

    /** Ticks one frame and returns what it logged. */
    FString Frame()
    {
        // Drops whatever was logged since the last frame, so the result covers this frame alone.
        Log.Empty();
        World.Tick(1);
        return Log;
    }
};

void AddPart(AActor* Owner, const char* Label)
{
    UScriptedTickComponent* Part = NewObject<UScriptedTickComponent>(Owner);
    // Set before registration, so the component already has its label when it becomes able to
    // tick.
    Part->Label = Label;
    Part->RegisterComponent();
}

// One script with the exact logs of the frame it runs in and of the frame after. The second log
// tells a change that is merely delayed from one that never takes effect.
struct FReentrancyCase
{
    const char* Name;
    /** Sets scripts on the actors; each runs once. */
    std::function<void(FThreeActors&)> Arrange;
    const char* FirstFrame;
    const char* SecondFrame;
};

TEST(WorldTick, SpawningAndDestroyingDuringAFrameTakeEffectAsTheyHappen)
{
    // Wraps an action so that only the first tick runs it. Without this, the case where A gives
    // itself x would add another one in the second frame and log AaxxBbCc. The flag lives in the
    // closure, hence mutable, and the generic parameter lets one wrapper serve both actor and
    // component scripts.
    auto Once = [](std::function<void()> Action)
    {
        return [Action, bDone = false](auto&) mutable
        {
            if (!bDone)
            {
                // Set before the action runs, so the action cannot run twice even if it leads back
                // into this callback.
                bDone = true;
                Action();
            }
        };
    };
    // Each expected log follows from whose turn is still ahead. If A's tick gives x to C, C has
    // yet to tick and the first frame reads AaBbCcx. If B's tick gives x to A, A's turn is over
    // and x first shows in the second frame, as AaxBbCc. An actor's own tick can still add to its
    // components for that frame, but a component's tick cannot.
    const FReentrancyCase Cases[] = {
        {"an actor spawned in a tick ticks from the next frame, last",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { S.Spawn("D"); }); }, "AaBbCc", "AaBbCcDd"},
        {"an actor spawned and destroyed in one tick never ticks",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { S.Spawn("D")->Destroy(); }); }, "AaBbCc", "AaBbCc"},
        {"an actor destroyed by an earlier one's tick does not tick, nor do its components",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { S.Actors[1]->Destroy(); }); }, "AaCc", "AaCc"},
        {"an actor destroyed by a later one's tick has ticked this frame",
         [&](FThreeActors& S) { S.Actors[2]->OnTick = Once([&S] { S.Actors[0]->Destroy(); }); }, "AaBbCc", "BbCc"},
        {"an actor that destroys itself in its tick skips its components",
         [&](FThreeActors& S) { S.Actors[1]->OnTick = Once([&S] { S.Actors[1]->Destroy(); }); }, "AaBCc", "AaCc"},
        {"a component's tick destroys the next actor",
         [&](FThreeActors& S) { S.Actors[0]->Part->OnTick = Once([&S] { S.Actors[1]->Destroy(); }); }, "AaCc", "AaCc"},
        {"most of the world destroyed and a spawn in one tick",
         [&](FThreeActors& S)
         {
             S.Actors[1]->OnTick = Once(
                 [&S]
                 {
                     // A has ticked and C has not, so actors vanish on both sides of the one now
                     // ticking. The frame must still go on to b and then stop, giving AaBb, with D
                     // left for the next one.
                     S.Actors[0]->Destroy();
                     S.Actors[2]->Destroy();
                     S.Spawn("D");
                 });
         },
         "AaBb", "BbDd"},
        {"a component an actor gives itself in its tick ticks after its others that frame",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { AddPart(S.Actors[0], "x"); }); }, "AaxBbCc",
         "AaxBbCc"},
        {"a component given to an actor yet to tick ticks that frame",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { AddPart(S.Actors[2], "x"); }); }, "AaBbCcx",
         "AaBbCcx"},
        {"a component given to an actor that has ticked waits for the next frame",
         [&](FThreeActors& S) { S.Actors[1]->OnTick = Once([&S] { AddPart(S.Actors[0], "x"); }); }, "AaBbCc",
         "AaxBbCc"},
        {"a component added by a sibling's tick waits for the next frame",
         [&](FThreeActors& S) { S.Actors[0]->Part->OnTick = Once([&S] { AddPart(S.Actors[0], "x"); }); }, "AaBbCc",
         "AaxBbCc"},
        {"a component destroyed by its actor's tick does not tick",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { S.Actors[0]->Part->DestroyComponent(); }); }, "ABbCc",
         "ABbCc"},
        {"a component destroyed by an earlier actor's tick does not tick",
         [&](FThreeActors& S) { S.Actors[0]->OnTick = Once([&S] { S.Actors[1]->Part->DestroyComponent(); }); }, "AaBCc",
         "AaBCc"},
    };
    for (const FReentrancyCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A new scene for each case, since scripts destroy actors and add components. The scripts
        // hold a reference to it, so it has to live through both frames.
        FThreeActors Scene;
        Case.Arrange(Scene);
        EXPECT_EQ(Scene.Frame(), Case.FirstFrame);
        EXPECT_EQ(Scene.Frame(), Case.SecondFrame);
    }
}

TEST(WorldTick, ActorsTickInSpawnOrderWhateverOrderTheyBeganPlayIn)
{
    FString Log;
    // Play is held back so that OnBeginPlay can be set before BeginPlay runs it.
    FTestWorld World(/*bBeginPlay=*/false);
    std::vector<AScriptedTickActor*> Actors;
    for (const char* Label : {"A", "B"})
    {
        Actors.push_back(World->SpawnActor<AScriptedTickActor>());
        Actors.back()->Log = &Log;
        Actors.back()->Label = Label;
    }
    // A spawns C as it begins play, so C begins play (and registers its tick) before B does.
    Actors[0]->OnBeginPlay = [&](AScriptedTickActor& A)
    {
        AScriptedTickActor* C = A.GetWorld()->SpawnActor<AScriptedTickActor>();
        C->Log = &Log;
        C->Label = "C";
    };
    World.BeginPlay();
    World.Tick(1);
    // C was spawned last but registered before B, so a frame in order of registration would put Cc
    // ahead of Bb.
    EXPECT_EQ(Log, "AaBbCc");
}

TEST(WorldTick, CanEverTickCountsWhenTheTickRegisters)
{
    FString Log;
    FTestWorld World(/*bBeginPlay=*/false);
    AScriptedTickActor* Never = World->SpawnActor<AScriptedTickActor>();
    AScriptedTickActor* Always = World->SpawnActor<AScriptedTickActor>();
    Never->Log = Always->Log = &Log;
    Never->Label = "A";
    Always->Label = "B";
    Never->PrimaryActorTick.bCanEverTick = false; // before play begins: its tick is never registered
    World.BeginPlay();
    Always->PrimaryActorTick.bCanEverTick = false; // registered already: no effect
    // Too late to matter: nothing was registered for this actor when play began, so A stays out of
    // the log.
    Never->PrimaryActorTick.bCanEverTick = true;
    World.Tick(1);
    EXPECT_EQ(Log, "aBb") << "the components of an actor that never ticks still tick";

    // This switch, unlike bCanEverTick, acts on a tick that is already registered. B leaves the
    // log while its component's b stays, and B returns once it is switched on again.
    Always->SetActorTickEnabled(false);
    Log.Empty();
    World.Tick(1);
    EXPECT_EQ(Log, "ab") << "a registered tick is still switched off and on";
    Always->SetActorTickEnabled(true);
    Log.Empty();
    World.Tick(1);
    EXPECT_EQ(Log, "aBb");
}
} // namespace
