/*
 * Checks that a player controller's camera manager reports the place of what it currently views,
 * and that the engine finds the first local player controller. Possessing a pawn, setting a view
 * target and destroying that target each change what the camera follows, so the steps of the first
 * test build on one another.
 */
#include "Engine/GameFramework/PlayerCameraManager.h"
#include "CollisionTestActors.h"
#include "Engine/GameFramework/Character.h"
#include "Engine/GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(PlayerCameraManagerTest, TheControllersCameraLooksFromItsPawnOrItsViewTarget)
{
    // Declared ahead of the world and therefore destroyed after it.
    FTestEngine Engine;
    FTestWorld World;
    APlayerController* Controller = World.Spawn<APlayerController>();
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    ASSERT_NE(Camera, nullptr) << "spawned at the controller's begin-play";
    EXPECT_EQ(Camera->PCOwner, Controller);
    EXPECT_EQ(Camera->GetOwner(), Controller);
    EXPECT_EQ(Camera->GetViewTarget(), Controller);

    ACharacter* Pawn = World.Spawn<ACharacter>(FVector(10.0f, 20.0f, 30.0f));
    Controller->Possess(Pawn);
    EXPECT_EQ(Camera->GetCameraLocation(), FVector(10.0f, 20.0f, 30.0f));
    Pawn->SetActorLocation(FVector(40.0f, 0.0f, 0.0f));
    EXPECT_EQ(Camera->GetCameraLocation(), FVector(40.0f, 0.0f, 0.0f)) << "read at the call";

    AMeshProbe* Spot = World.Spawn<AMeshProbe>(FVector(-500.0f, 0.0f, 88.0f));
    Camera->SetViewTarget(Spot);
    EXPECT_EQ(Camera->GetCameraLocation(), FVector(-500.0f, 0.0f, 88.0f));
    Spot->Destroy();
    EXPECT_EQ(Camera->GetViewTarget(), Pawn) << "a destroyed view target gives way to the pawn";
}

TEST(PlayerCameraManagerTest, TheFirstLocalPlayerControllerIsTheFirstSpawned)
{
    FTestEngine Engine;
    FTestWorld World;
    EXPECT_EQ(GEngine->GetFirstLocalPlayerController(World.Get()), nullptr);
    EXPECT_EQ(GEngine->GetFirstLocalPlayerController(nullptr), nullptr);

    // An actor that is no controller comes first, so taking the world's first actor would give the
    // wrong answer.
    World.Spawn<AMeshProbe>();
    APlayerController* First = World.Spawn<APlayerController>();
    World.Spawn<APlayerController>();
    EXPECT_EQ(GEngine->GetFirstLocalPlayerController(World.Get()), First);

    First->Destroy();
    // Only the destroyed controller is ruled out; what is returned in its place is left open.
    EXPECT_NE(GEngine->GetFirstLocalPlayerController(World.Get()), First);
}
} // namespace
