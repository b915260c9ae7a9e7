/*
 * Checks how scene components combine transforms along a parent chain, and what attaching and
 * detaching do to them. The probe actor supplies the chain Root, Arm, Hand; the tests set relative
 * values on it and read world values back. A component's world place is its relative offset
 * scaled, rotated and moved by its parent, step by step up to the root. Rotated results are
 * compared within a tolerance, because sines and cosines leave rounding errors.
 */
#include "TestWorld.h"

#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"

#include <gtest/gtest.h>

namespace
{
/** An actor with a root and two scene components in a chain under it. */
class AAttachmentProbe : public AActor
{
    DECLARE_CLASS(AAttachmentProbe, AActor)

public:
    explicit AAttachmentProbe(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // The chain is built from the root down, since each SetupAttachment needs a parent that
        // already exists.
        RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
        Arm = CreateDefaultSubobject<USceneComponent>("Arm");
        Arm->SetupAttachment(RootComponent);
        Hand = CreateDefaultSubobject<USceneComponent>("Hand");
        Hand->SetupAttachment(Arm);
    }

    USceneComponent* Arm = nullptr;
    USceneComponent* Hand = nullptr;

    static void BindReflection(TClassBinder<AAttachmentProbe>& B)
    {
        VM_PROPERTY(B, Arm, EPropertyFlags::Instanced);
        VM_PROPERTY(B, Hand, EPropertyFlags::Instanced);
    }
};
} // namespace

// Stands outside the unnamed namespace, yet still finds the class: members of an unnamed namespace
// are visible in the rest of the same source file.
IMPLEMENT_CLASS(AAttachmentProbe, "/Script/EngineTests")

namespace
{
constexpr float Tolerance = 1.0e-3f;

TEST(SceneComponent, WorldTransformFollowsTheParentChain)
{
    FTestWorld World;
    AAttachmentProbe* Actor = World.Spawn<AAttachmentProbe>(FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
    Actor->Arm->SetRelativeLocation(FVector(10.0f, 0.0f, 0.0f));
    Actor->Hand->SetRelativeLocation(FVector(0.0f, 5.0f, 0.0f));
    Actor->Hand->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));

    // A yaw of 90 turns +X into +Y and +Y into -X. Arm's (10, 0, 0) becomes (0, 10, 0) and lands
    // at (100, 10, 0); Hand's (0, 5, 0) becomes (-5, 0, 0) from there and lands at (95, 10, 0).
    EXPECT_TRUE(Actor->Arm->GetComponentLocation().Equals(FVector(100.0f, 10.0f, 0.0f), Tolerance));
    EXPECT_TRUE(Actor->Hand->GetComponentLocation().Equals(FVector(95.0f, 10.0f, 0.0f), Tolerance));
    // 90 + 90 may come out as 180 or as -180, which are the same direction, hence the absolute
    // value.
    EXPECT_NEAR(FMath::Abs(Actor->Hand->GetComponentRotation().Yaw), 180.0f, Tolerance) << "rotations compose";
    EXPECT_TRUE(Actor->Hand->GetForwardVector().Equals(FVector(-1.0f, 0.0f, 0.0f), Tolerance));

    Actor->SetActorLocation(FVector::ZeroVector);
    EXPECT_TRUE(Actor->Arm->GetComponentLocation().Equals(FVector(0.0f, 10.0f, 0.0f), Tolerance))
        << "children move with the root";

    // The parent's scale stretches the child's offset too: (10, 0, 0) * 2, turned by 90 degrees,
    // gives (0, 20, 0).
    Actor->GetRootComponent()->SetRelativeScale3D(FVector(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(Actor->Arm->GetComponentLocation().Equals(FVector(0.0f, 20.0f, 0.0f), Tolerance));
}

TEST(SceneComponent, UpVectorFollowsPitchAndRoll)
{
    FTestWorld World;
    AAttachmentProbe* Actor = World.Spawn<AAttachmentProbe>();
    EXPECT_EQ(Actor->GetActorUpVector(), FVector::UpVector);
    // FRotator takes pitch, yaw and roll in that order, so this is a pure roll; the later one is a
    // pure pitch that tips the up vector back to -X.
    Actor->SetActorRotation(FRotator(0.0f, 0.0f, 90.0f));
    EXPECT_TRUE(Actor->GetActorUpVector().Equals(FVector(0.0f, 1.0f, 0.0f), Tolerance)) << "rolled onto the right";
    Actor->SetActorRotation(FRotator(90.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Actor->GetActorUpVector().Equals(FVector(-1.0f, 0.0f, 0.0f), Tolerance));
}

TEST(SceneComponent, AttachRulesKeepRelativeKeepWorldOrSnap)
{
    FTestWorld World;
    AAttachmentProbe* Parent = World.Spawn<AAttachmentProbe>(FVector(0.0f, 100.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
    AAttachmentProbe* Child = World.Spawn<AAttachmentProbe>(FVector(10.0f, 0.0f, 0.0f));
    USceneComponent* ChildRoot = Child->GetRootComponent();

    ASSERT_TRUE(
        ChildRoot->AttachToComponent(Parent->GetRootComponent(), FAttachmentTransformRules::KeepWorldTransform));
    EXPECT_TRUE(Child->GetActorLocation().Equals(FVector(10.0f, 0.0f, 0.0f), Tolerance));
    EXPECT_TRUE(Child->GetActorRotation().Equals(FRotator::ZeroRotator, Tolerance));
    // In world space the child lies (10, -100, 0) from its parent. Turned back by the parent's yaw
    // of 90, that offset reads (-100, -10, 0).
    EXPECT_TRUE(ChildRoot->GetRelativeLocation().Equals(FVector(-100.0f, -10.0f, 0.0f), Tolerance));

    ASSERT_TRUE(ChildRoot->AttachToComponent(Parent->Hand, FAttachmentTransformRules::SnapToTargetIncludingScale));
    EXPECT_TRUE(Child->GetActorLocation().Equals(Parent->Hand->GetComponentLocation(), Tolerance));
    EXPECT_TRUE(Parent->Hand->GetAttachChildren().Contains(ChildRoot));
    EXPECT_FALSE(Parent->GetRootComponent()->GetAttachChildren().Contains(ChildRoot)) << "left its old parent";

    // ChildRoot now hangs below Root, Arm and Hand. Attaching Root to it would close a loop, and a
    // walk up the parents would never reach an end.
    EXPECT_FALSE(
        Parent->GetRootComponent()->AttachToComponent(ChildRoot, FAttachmentTransformRules::KeepRelativeTransform))
        << "a component cannot attach below its own descendant";

    ChildRoot->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_EQ(ChildRoot->GetAttachParent(), nullptr);
    EXPECT_TRUE(Child->GetActorLocation().Equals(Parent->Hand->GetComponentLocation(), Tolerance));
}
} // namespace
