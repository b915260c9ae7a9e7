/*
 * Checks when animation montages start to blend out and when they end, first on the animation
 * instance and then through the ability system component. FMontageScene holds a test world with
 * one character and writes the events its delegates receive to Log with the frame number. A test
 * plays a montage, calls Watch to bind the delegates, ticks the world and compares the log with
 * the expected lines. The expected frames follow from a world that runs 60 frames a second, so
 * 0.25 s is 15 frames.
 */
#include "Engine/Animation/AnimInstance.h"
#include "Engine/Animation/AnimMontage.h"
#include "Engine/Components/SkeletalMeshComponent.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/GameplayAbilitySpec.h"
#include "GameplayAbilityTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using FLog = std::vector<std::string>;

/**
 * A character whose mesh has an animation instance, and a log of the montage events its delegates receive:
 * "<montage> BlendOut|Ended <interrupted>@<frame>".
 */
class FMontageScene
{
public:
    FMontageScene()
    {
        // Character has to be set first: the mesh and the component are reached through it, and
        // MakeMontage uses it as the outer of the new montage.
        Character = World.Spawn<ATestAbilityCharacter>();
        Character->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
        Component = Character->GetAbilitySystemComponent();
        Swing = MakeMontage("Swing", 1.0f, 0.25f);
    }

    // Gives the montage a length and blend times but no sections, so a test that jumps adds them
    // itself. The blend-in time counts when this montage interrupts another one, which then blends
    // out over it.
    UAnimMontage* MakeMontage(const char* Name, float Length, float BlendOutTime, float BlendInTime = 0.25f)
    {
        UAnimMontage* Montage = NewObject<UAnimMontage>(Character, UAnimMontage::StaticClass(), FName(Name));
        Montage->SequenceLength = Length;
        Montage->BlendOutTime = BlendOutTime;
        Montage->BlendInTime = BlendInTime;
        return Montage;
    }

    // Asks the mesh on each call instead of keeping a pointer, so it follows a later
    // SetAnimInstanceClass.
    UAnimInstance* Anim() const { return Character->GetMesh()->GetAnimInstance(); }

    /** Points the blending-out and ended delegates of Montage's active instance at the log. */
    void Watch(UAnimMontage* Montage)
    {
        // The delegates belong to the playing instance, not to the montage, so Watch has to come
        // after Montage_Play. The lambdas hold this, so the scene must stay in place while the
        // montage runs.
        FOnMontageBlendingOutStarted BlendingOut = FOnMontageBlendingOutStarted::CreateLambda(
            [this](UAnimMontage* Which, bool bInterrupted) { Record(Which, "BlendOut", bInterrupted); });
        FOnMontageEnded Ended = FOnMontageEnded::CreateLambda([this](UAnimMontage* Which, bool bInterrupted)
                                                              { Record(Which, "Ended", bInterrupted); });
        Anim()->Montage_SetBlendingOutDelegate(BlendingOut, Montage);
        Anim()->Montage_SetEndDelegate(Ended, Montage);
    }

    void Record(UAnimMontage* Montage, const char* What, bool bInterrupted)
    {
        // The extra word appears only when the flag is set, which gives "Swing Ended@60" or "Swing
        // BlendOut interrupted@11".
        Log.push_back(Montage->GetName().ToStdString() + " " + What + (bInterrupted ? " interrupted" : "") + "@" +
                      std::to_string(World->GetFrameCount()));
    }

    FTestWorld World;
    ATestAbilityCharacter* Character = nullptr;
    UAbilitySystemComponent* Component = nullptr;
    UAnimMontage* Swing = nullptr;
    FLog Log;
};

TEST(MontageTimeline, AMontageBlendsOutBeforeItsEndAndEndsAtItsEnd)
{
    struct FCase
    {
        const char* Name;
        float Length;
        float BlendOut;
        float Rate;
        // A position inside the montage in seconds, not a delay before it starts.
        float StartAt;
        FLog Expected;
    };
    // At rate 1 a montage of 1 s ends at frame 60 and blends out 15 frames earlier, at 45. At rate
    // 2 it lasts 30 frames, but the blend still takes 0.25 s of world time and so starts at 15.
    // Starting at 0.5 s leaves the same 30 frames. A blend longer than the montage starts at the
    // first update and does not move the end.
    const FCase Cases[] = {
        {"1 s, blend 0.25 s", 1.0f, 0.25f, 1.0f, 0.0f, {"Swing BlendOut@45", "Swing Ended@60"}},
        {"no blend-out time", 1.0f, 0.0f, 1.0f, 0.0f, {"Swing BlendOut@60", "Swing Ended@60"}},
        {"a blend longer than the montage", 0.5f, 1.0f, 1.0f, 0.0f, {"Swing BlendOut@1", "Swing Ended@30"}},
        {"twice the rate", 1.0f, 0.25f, 2.0f, 0.0f, {"Swing BlendOut@15", "Swing Ended@30"}},
        {"started half-way", 1.0f, 0.25f, 1.0f, 0.5f, {"Swing BlendOut@15", "Swing Ended@30"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A new scene for each case starts the frame count and the log afresh.
        FMontageScene Scene;
        Scene.Swing->SequenceLength = Case.Length;
        Scene.Swing->BlendOutTime = Case.BlendOut;
        // MontageLength asks for the plain length, so the result is not divided by the rate.
        EXPECT_EQ(
            Scene.Anim()->Montage_Play(Scene.Swing, Case.Rate, EMontagePlayReturnType::MontageLength, Case.StartAt),
            Case.Length);
        Scene.Watch(Scene.Swing);
        EXPECT_TRUE(Scene.Anim()->Montage_IsPlaying(Scene.Swing));
        EXPECT_EQ(Scene.Anim()->Montage_GetPlayRate(Scene.Swing), Case.Rate);
        // 90 frames outlast the longest case, which ends at 60, so no instance may be left
        // afterwards.
        Scene.World.Tick(90);
        EXPECT_EQ(Scene.Log, Case.Expected);
        EXPECT_EQ(Scene.Anim()->GetNumMontageInstances(), 0);
    }
}

// A null montage, a length of zero and a rate of zero or below are refused with 0. The instance
// count is checked before the last call, because that one does play.
TEST(MontageTimeline, AMontageThatCannotPlayReturnsZeroAndPlaysNothing)
{
    FMontageScene Scene;
    UAnimMontage* Empty = Scene.MakeMontage("Empty", 0.0f, 0.25f);
    EXPECT_EQ(Scene.Anim()->Montage_Play(nullptr), 0.0f);
    EXPECT_EQ(Scene.Anim()->Montage_Play(Empty), 0.0f);
    EXPECT_EQ(Scene.Anim()->Montage_Play(Scene.Swing, 0.0f), 0.0f);
    EXPECT_EQ(Scene.Anim()->Montage_Play(Scene.Swing, -1.0f), 0.0f);
    EXPECT_EQ(Scene.Anim()->GetNumMontageInstances(), 0);
    EXPECT_FALSE(Scene.Anim()->Montage_IsActive(nullptr));
    // Duration divides the length by the rate: 1 s at rate 2 gives 0.5 s.
    EXPECT_EQ(Scene.Anim()->Montage_Play(Scene.Swing, 2.0f, EMontagePlayReturnType::Duration), 0.5f);
}

TEST(MontageTimeline, AnInterruptedMontageReportsInterruptedAtTheNextUpdateAndEndsAfterItsBlend)
{
    FMontageScene Scene;
    // Kick's blend-in of 0.1 s differs from Swing's blend-out of 0.25 s, so the frame at which
    // Swing ends tells which of the two was used.
    UAnimMontage* Kick = Scene.MakeMontage("Kick", 2.0f, 0.25f, 0.1f);
    Scene.Anim()->Montage_Play(Scene.Swing);
    Scene.Watch(Scene.Swing);
    Scene.World.Tick(10);

    Scene.Anim()->Montage_Play(Kick);
    Scene.Watch(Kick);
    EXPECT_TRUE(Scene.Log.empty()) << "events wait for the update";
    EXPECT_FALSE(Scene.Anim()->Montage_IsActive(Scene.Swing)) << "a blending-out montage is no longer active";
    EXPECT_EQ(Scene.Anim()->GetActiveInstanceForMontage(Scene.Swing), nullptr);
    EXPECT_EQ(Scene.Anim()->GetCurrentActiveMontage(), Kick);

    Scene.World.Tick(10);
    // The blend starts in update 11, and 0.1 s is six updates, 11 to 16. With Swing's own 0.25 s
    // the end would come at 25.
    EXPECT_EQ(Scene.Log, (FLog{"Swing BlendOut interrupted@11", "Swing Ended interrupted@16"}))
        << "it blends out over the new montage's blend-in time";
    EXPECT_TRUE(Scene.Anim()->Montage_IsPlaying(Kick));
}

TEST(MontageTimeline, StoppingInterruptsOnceAndUnboundDelegatesSilenceTheStop)
{
    FMontageScene Scene;
    Scene.Anim()->Montage_Play(Scene.Swing);
    Scene.Watch(Scene.Swing);
    Scene.World.Tick(10);
    Scene.Anim()->Montage_Stop(0.0f, Scene.Swing);
    Scene.Anim()->Montage_Stop(0.5f, Scene.Swing);
    Scene.World.Tick(5);
    EXPECT_EQ(Scene.Log, (FLog{"Swing BlendOut interrupted@11", "Swing Ended interrupted@11"}))
        << "a stop of 0 ends at the next update; a second stop changes nothing";

    FMontageScene Silent;
    Silent.Anim()->Montage_Play(Silent.Swing);
    Silent.Watch(Silent.Swing);
    FAnimMontageInstance* Instance = Silent.Anim()->GetActiveInstanceForMontage(Silent.Swing);
    ASSERT_NE(Instance, nullptr);
    // Unbinding has to come before the stop, whose events would otherwise be logged by the
    // following updates.
    Instance->OnMontageBlendingOutStarted.Unbind();
    Instance->OnMontageEnded.Unbind();
    Silent.Anim()->Montage_Stop(0.1f);
    // 30 frames cover the 0.1 s blend but not the 60 frames of the whole montage, so it is the
    // stop that removes the instance.
    Silent.World.Tick(30);
    EXPECT_TRUE(Silent.Log.empty());
    EXPECT_EQ(Silent.Anim()->GetNumMontageInstances(), 0);
}

TEST(MontageTimeline, JumpingToASectionMovesThePlayback)
{
    FMontageScene Scene;
    Scene.Swing->CompositeSections.Add(FCompositeSection{FName("Windup"), 0.0f});
    Scene.Swing->CompositeSections.Add(FCompositeSection{FName("Strike"), 0.6f});
    Scene.Anim()->Montage_Play(Scene.Swing);
    Scene.Anim()->Montage_JumpToSection(FName("Strike"), Scene.Swing);
    EXPECT_FLOAT_EQ(Scene.Anim()->Montage_GetPosition(Scene.Swing), 0.6f);
    // An unknown section name leaves the position where it was.
    Scene.Anim()->Montage_JumpToSection(FName("Nowhere"), Scene.Swing);
    EXPECT_FLOAT_EQ(Scene.Anim()->Montage_GetPosition(Scene.Swing), 0.6f);
    Scene.Watch(Scene.Swing);
    Scene.World.Tick(30);
    // From 0.6 s there are 0.4 s left, which is 24 frames, and the blend starts 15 frames before
    // that, at 9.
    EXPECT_EQ(Scene.Log, (FLog{"Swing BlendOut@9", "Swing Ended@24"}));
}

// The component keeps two records with different lifetimes: the montage is dropped when its
// blend-out starts, the ability when it ends or clears itself.
TEST(ComponentMontage, PlayMontageRecordsTheMontageAndItsAbilityUntilBlendOutOrClearing)
{
    FMontageScene Scene;
    const FGameplayAbilitySpecHandle Handle =
        Scene.Component->GiveAbility(FGameplayAbilitySpec(UTestContentAbility::StaticClass(), 1));
    UGameplayAbility* Ability = Scene.Component->FindAbilitySpecFromHandle(Handle)->GetPrimaryInstance();
    ASSERT_TRUE(Scene.Component->TryActivateAbility(Handle));

    EXPECT_EQ(Scene.Component->PlayMontage(Ability, Ability->CurrentActivationInfo, Scene.Swing, 1.0f), 1.0f);
    EXPECT_EQ(Scene.Component->GetCurrentMontage(), Scene.Swing);
    EXPECT_EQ(Scene.Component->GetAnimatingAbility(), Ability);
    EXPECT_EQ(Ability->GetCurrentMontage(), Scene.Swing);

    Scene.Component->ClearAnimatingAbility(nullptr);
    EXPECT_EQ(Scene.Component->GetAnimatingAbility(), Ability) << "only the animating ability clears itself";

    // Frame 45 is where the 0.25 s blend-out of the 1 s montage begins.
    Scene.World.Tick(45);
    EXPECT_EQ(Scene.Component->GetCurrentMontage(), nullptr) << "a blending-out montage is no longer current";
    EXPECT_EQ(Scene.Component->GetAnimatingAbility(), Ability);

    Ability->K2_EndAbility();
    EXPECT_EQ(Scene.Component->GetAnimatingAbility(), nullptr) << "an ended ability no longer animates";
    EXPECT_EQ(Ability->GetCurrentMontage(), nullptr);
}

TEST(ComponentMontage, CurrentMontageStopUsesTheMontagesBlendOutUnlessGivenOne)
{
    struct FCase
    {
        const char* Name;
        // A negative value stands for the montage's own blend-out time; zero is a real value and
        // ends the montage at the next update.
        float Override;
        int32 EndFrame;
    };
    // The stop comes after frame 10, so the blend covers frames 11 to 25 for 0.25 s (15 updates)
    // and 11 to 40 for 0.5 s (30 updates).
    const FCase Cases[] = {{"own blend-out (0.25 s)", -1.0f, 25}, {"0.5 s", 0.5f, 40}, {"at once", 0.0f, 11}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FMontageScene Scene;
        ASSERT_GT(Scene.Component->PlayMontage(nullptr, FGameplayAbilityActivationInfo(), Scene.Swing, 1.0f), 0.0f);
        Scene.Watch(Scene.Swing);
        Scene.World.Tick(10);
        Scene.Component->CurrentMontageStop(Case.Override);
        Scene.World.Tick(60);
        EXPECT_EQ(Scene.Log,
                  (FLog{"Swing BlendOut interrupted@11", "Swing Ended interrupted@" + std::to_string(Case.EndFrame)}));
    }
}

TEST(ComponentMontage, WithoutAnAnimationInstanceNothingPlays)
{
    FMontageScene Scene;
    Scene.Character->GetMesh()->SetAnimInstanceClass(nullptr);
    EXPECT_EQ(Scene.Component->AbilityActorInfo->GetAnimInstance(), nullptr);
    // Zero or a negative result both count as failure here.
    EXPECT_LE(Scene.Component->PlayMontage(nullptr, FGameplayAbilityActivationInfo(), Scene.Swing, 1.0f), 0.0f);
    EXPECT_EQ(Scene.Component->GetCurrentMontage(), nullptr);
    // Stopping with nothing playing and no animation instance must simply return.
    Scene.Component->CurrentMontageStop();

    Scene.Character->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
    EXPECT_NE(Scene.Component->AbilityActorInfo->GetAnimInstance(), nullptr)
        << "the actor info asks the mesh each time";
}
} // namespace
