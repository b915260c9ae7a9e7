/*
 * Exercises possession, pawn input, jumping, the replication list and team attitudes in small test
 * worlds. Tests that need actors build their own FTestWorld, spawn pawns and controllers into it
 * and compare state after the calls. The probe pawn's Log records possession events as letters, P
 * for possessed and U for unpossessed, so one string comparison covers both which events came and
 * in what order. Input works in two phases: the input calls accumulate, and World.Tick then
 * consumes the sum, so checks before the tick see pending input and checks after it see the
 * result.
 */
#include "EngineTestActors.h"
#include "TestWorld.h"

#include "CoreUObject/Replication.h"
#include "Engine/Components/CapsuleComponent.h"
#include "Engine/Components/CharacterMovementComponent.h"
#include "Engine/Components/InputComponent.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "Engine/GameFramework/AIController.h"
#include "Engine/GameFramework/PlayerController.h"

#include <gtest/gtest.h>

namespace
{
TEST(Pawn, PawnsAndCharactersAreOfTheGameConfigurationCategory)
{
    // The plain actor's category differs from the pawn's, so APawn has to set its own; ACharacter
    // is expected to take over the value of APawn.
    EXPECT_EQ(AActor::StaticClass()->GetConfigName(), FName("Engine"));
    EXPECT_EQ(APawn::StaticClass()->GetConfigName(), FName("Game"));
    EXPECT_EQ(ACharacter::StaticClass()->GetConfigName(), FName("Game")) << "inherited";
}

TEST(Possession, ControllersPossessAndUnpossessThroughThePawnsEvents)
{
    FTestWorld World;
    // The yaw of 45 makes the rotation handed to the controller distinguishable from a control
    // rotation left at zero.
    APossessionProbe* Pawn = World.Spawn<APossessionProbe>(FVector::ZeroVector, FRotator(0.0f, 45.0f, 0.0f));
    APlayerController* Player = World.Spawn<APlayerController>();
    AAIController* Bot = World.Spawn<AAIController>();

    Player->Possess(Pawn);
    EXPECT_EQ(Pawn->Log, "P");
    EXPECT_EQ(Pawn->GetController(), Player);
    EXPECT_EQ(Player->GetPawn(), Pawn);
    EXPECT_EQ(Pawn->GetOwner(), Player);
    EXPECT_TRUE(Pawn->IsPlayerControlled());
    EXPECT_EQ(Player->GetControlRotation(), FRotator(0.0f, 45.0f, 0.0f)) << "the controller takes the pawn's rotation";
    ASSERT_NE(Pawn->SetUpWith, nullptr) << "a player controller gives the pawn its input component";
    EXPECT_EQ(Pawn->SetUpWith, Pawn->InputComponent);

    // Taking a pawn that another controller holds must release it first: Log grows from "P" to
    // "PUP", with U from Player letting go and P from Bot taking over. The reverse order would
    // read "PPU".
    Bot->Possess(Pawn);
    EXPECT_EQ(Pawn->Log, "PUP") << "the old controller lets go before the new one takes the pawn";
    EXPECT_EQ(Player->GetPawn(), nullptr);
    EXPECT_EQ(Pawn->GetController(), Bot);
    EXPECT_FALSE(Pawn->IsPlayerControlled());
    EXPECT_EQ(Pawn->InputComponent, nullptr) << "unpossession removes the player input component";

    Bot->UnPossess();
    EXPECT_EQ(Pawn->Log, "PUPU");
    EXPECT_EQ(Pawn->GetController(), nullptr);
    EXPECT_EQ(Bot->GetPawn(), nullptr);

    // Bot takes the pawn again so that Destroy has a possession to end: "PUPU" grows to "PUPUP"
    // here and to "PUPUPU" on destruction.
    Bot->Possess(Pawn);
    Pawn->Destroy();
    EXPECT_EQ(Pawn->Log, "PUPUPU") << "a destroyed pawn is let go";
    EXPECT_EQ(Bot->GetPawn(), nullptr);
}

TEST(Possession, PossessionNeedsAuthority)
{
    FTestWorld World;
    APossessionProbe* Pawn = World.Spawn<APossessionProbe>();
    AAIController* Bot = World.Spawn<AAIController>();
    // The lowered role is what keeps this possession from happening. Possess must then change
    // nothing: no event is logged and the pawn's controller stays null.
    Bot->SetRole(ROLE_SimulatedProxy);
    Bot->Possess(Pawn);
    EXPECT_EQ(Pawn->Log, "");
    EXPECT_EQ(Pawn->GetController(), nullptr);
}

TEST(PawnInput, MovementInputAccumulatesAndTheCharacterMovementConsumesIt)
{
    FTestWorld World;
    APossessionProbe* Pawn = World.Spawn<APossessionProbe>();
    UCharacterMovementComponent* Movement = Pawn->GetCharacterMovement();
    // The velocity and location expected below are worked out from this speed, so a changed
    // default shows up here first.
    EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 600.0f);

    // Each call adds direction times scale to the pending vector: (0, 1, 0) * 0.5 plus (1, 0, 0) *
    // 0.25 gives (0.25, 0.5, 0). No controller is needed for this.
    Pawn->AddMovementInput(FVector(0.0f, 1.0f, 0.0f), 0.5f);
    Pawn->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 0.25f);
    EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector(0.25f, 0.5f, 0.0f));

    // One frame turns the pending input into the last input and zeroes it. Velocity is input times
    // walk speed, 600 * (0.25, 0.5, 0) = (150, 300, 0), reached in full within that frame; 1/60 s
    // of it moves the pawn by (2.5, 5, 0).
    World.Tick(1);
    EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
    EXPECT_EQ(Pawn->GetLastMovementInputVector(), FVector(0.25f, 0.5f, 0.0f));
    EXPECT_TRUE(Movement->Velocity.Equals(FVector(150.0f, 300.0f, 0.0f)));
    EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(2.5f, 5.0f, 0.0f), 1.0e-3f));

    AAIController* Bot = World.Spawn<AAIController>();
    Bot->Possess(Pawn);
    // The ignore flag sits on the controller, so it has an effect only because Bot possesses the
    // pawn by now. Plain input is dropped, while bForce gets past the flag.
    Bot->SetIgnoreMoveInput(true);
    Pawn->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector);
    Pawn->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 1.0f, /*bForce=*/true);
    EXPECT_EQ(Pawn->GetPendingMovementInputVector(), FVector(1.0f, 0.0f, 0.0f));
}

TEST(PawnInput, LookInputIsScaledByThePlayerControllerAndAppliedOnItsTick)
{
    FTestWorld World;
    APossessionProbe* Pawn = World.Spawn<APossessionProbe>();
    APlayerController* Player = World.Spawn<APlayerController>();
    Pawn->AddControllerYawInput(1.0f);
    EXPECT_EQ(Player->RotationInput, FRotator::ZeroRotator) << "no controller, no look input";

    Player->Possess(Pawn);
    Pawn->AddControllerYawInput(0.75f);
    Pawn->AddControllerPitchInput(2.0f);
    // The controller's scales are 2.5 for yaw and -1.75 for pitch: 0.75 becomes 1.875, and 2
    // becomes -3.5, with its sign turned over.
    EXPECT_FLOAT_EQ(Player->RotationInput.Yaw, 0.75f * 2.5f);
    EXPECT_FLOAT_EQ(Player->RotationInput.Pitch, 2.0f * -1.75f);

    // The tick adds RotationInput to a control rotation that is still zero, as the pawn was
    // spawned unrotated, and then clears it so that the same input is not applied again next
    // frame. FRotator lists pitch before yaw, hence (-3.5, 1.875, 0).
    World.Tick(1);
    EXPECT_TRUE(Player->GetControlRotation().Equals(FRotator(-3.5f, 1.875f, 0.0f)));
    EXPECT_EQ(Player->RotationInput, FRotator::ZeroRotator);
    EXPECT_EQ(Pawn->GetControlRotation(), Player->GetControlRotation());
}

TEST(Character, HasItsThreeComponentsAndJumpsOnlyFromTheGround)
{
    FTestWorld World;
    ACharacter* Character = World.Spawn<ACharacter>(FVector(0.0f, 0.0f, 100.0f));
    ASSERT_NE(Character->GetCapsuleComponent(), nullptr);
    EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->GetCapsuleComponent()->GetFName(), ACharacter::CapsuleComponentName);
    EXPECT_FLOAT_EQ(Character->GetCapsuleComponent()->GetScaledCapsuleRadius(), 34.0f);
    EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->FindComponentByClass<UCharacterMovementComponent>(), Character->GetCharacterMovement());

    Character->Jump();
    World.Tick(1);
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    EXPECT_TRUE(Movement->IsFalling());
    EXPECT_GT(Character->GetActorLocation().Z, 100.0f);
    // Two seconds leave time for the whole jump. The test spawns no floor, so the height of the
    // take-off is what the character comes back to.
    World.TickSeconds(2.0f);
    EXPECT_TRUE(Movement->IsMovingOnGround()) << "lands back on the height it jumped from";
    EXPECT_FLOAT_EQ(Character->GetActorLocation().Z, 100.0f);
}

TEST(Replication, EngineEntriesComeFirstInClassOrder)
{
    FTestWorld World;
    ACharacter* Character = World.Spawn<ACharacter>();
    TArray<FLifetimeProperty> Props;
    Character->GetLifetimeReplicatedProps(Props);
    TArray<FName> Names;
    for (const FLifetimeProperty& Prop : Props)
    {
        Names.Add(Prop.GetPropertyName());
    }
    // Arrays are compared element by element, so an entry added, dropped or merely moved fails the
    // test. Entries of a base class stand before those of the classes derived from it.
    const TArray<FName> Expected{"bReplicateMovement",
                                 "Role",
                                 "RemoteRole",
                                 "Owner",
                                 "bHidden",
                                 "bTearOff",
                                 "bCanBeDamaged",
                                 "Instigator",
                                 "RemoteViewPitch",
                                 "Controller",
                                 "ReplicatedMovementMode",
                                 "bIsCrouched",
                                 "AnimRootMotionTranslationScale"};
    EXPECT_EQ(Names, Expected);
}

TEST(Teams, AttitudeComparesTeamIds)
{
    FTestWorld World;
    AAIController* Red = World.Spawn<AAIController>();
    AAIController* AlsoRed = World.Spawn<AAIController>();
    AAIController* Blue = World.Spawn<AAIController>();
    AAIController* Loner = World.Spawn<AAIController>();
    AActor* Rock = World.Spawn<AActor>();
    Red->SetGenericTeamId(FGenericTeamId(0));
    AlsoRed->SetGenericTeamId(FGenericTeamId(0));
    Blue->SetGenericTeamId(FGenericTeamId(1));

    // Equal ids are friendly (0 and 0) and differing ids hostile (0 and 1). Loner never gets an id
    // and reports NoTeam, which counts as neutral and not as one more differing team.
    EXPECT_EQ(Red->GetTeamAttitudeTowards(*AlsoRed), ETeamAttitude::Friendly);
    EXPECT_EQ(Red->GetTeamAttitudeTowards(*Blue), ETeamAttitude::Hostile);
    EXPECT_EQ(Red->GetTeamAttitudeTowards(*Loner), ETeamAttitude::Neutral);
    EXPECT_EQ(Loner->GetGenericTeamId(), FGenericTeamId::NoTeam);
    EXPECT_EQ(Red->GetTeamAttitudeTowards(*Rock), ETeamAttitude::Neutral) << "not a team agent";
    EXPECT_TRUE(AAIController::StaticClass()->ImplementsInterface(UGenericTeamAgentInterface::StaticClass()));
}
} // namespace
