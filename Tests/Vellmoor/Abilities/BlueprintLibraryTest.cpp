/*
 * Checks the static helpers that extend and apply effect container specs, compare item slots, read
 * the project version and answer calls by name. The container tests fill a spec by hand, with one
 * target entry per AddActorEntry call and effect handles from MakeSpec, then look at what the
 * library returns or leaves on the fighters. The slot and configuration tests need no fighters, so
 * they use plain TEST. The version test swaps the contents of the shared GConfig, and relies on
 * FScopedGameConfig to put them back.
 */
#include "Abilities/RPGBlueprintLibrary.h"
#include "AbilityTestContent.h"
#include "AbilityTestFixture.h"
#include "Core/Config.h"
#include "GameplayAbilities/ActiveGameplayEffect.h"
#include "GameplayAbilities/GameplayAbilityTargetData_ActorArray.h"
#include "GameplayAbilities/GameplayEffectSpec.h"
#include "RPGItemSlot.h"

#include <gtest/gtest.h>

namespace
{
class BlueprintLibrary : public AbilityTest
{
protected:
    /** A spec made by Source's component; lasting, so each application has a handle to find. */
    static FGameplayEffectSpecHandle MakeSpec(ATestFighter* Source, UClass* EffectClass)
    {
        UAbilitySystemComponent* Component = ComponentOf(Source);
        return Component->MakeOutgoingSpec(EffectClass, 1.0f, Component->MakeEffectContext());
    }

    // Each call adds a separate entry holding one actor, so two calls give two entries, not one
    // entry with two actors. The target data handle takes ownership of the raw pointer, so nothing
    // deletes it here.
    static void AddActorEntry(FRPGGameplayEffectContainerSpec& Spec, AActor* Target)
    {
        auto* Entry = new FGameplayAbilityTargetData_ActorArray();
        Entry->TargetActorArray.Add(Target);
        Spec.TargetData.Add(Entry);
    }
};

TEST_F(BlueprintLibrary, AddTargetsReturnsAnExtendedCopy)
{
    ATestFighter* Target = SpawnFighter("target");
    FRPGGameplayEffectContainerSpec Original;
    // The actor entry is there before the hits are added, so the result shows that new entries go
    // after existing ones.
    AddActorEntry(Original, Target);
    Original.TargetGameplayEffectSpecs.Add(MakeSpec(Target, UTestAttackBuffEffect::StaticClass()));

    const FRPGGameplayEffectContainerSpec Extended =
        URPGBlueprintLibrary::AddTargetsToEffectContainerSpec(Original, {HitOn(Target, 1.0f), HitOn(Target, 2.0f)}, {});
    EXPECT_EQ(Describe(Extended.TargetData),
              (std::vector<std::string>{"actors target", "hit 1 on target", "hit 2 on target"}));
    EXPECT_EQ(Extended.TargetGameplayEffectSpecs.Num(), 1);
    // Spec handles are equal when they point to the same spec, so the extended copy shares the
    // effect spec with the original.
    EXPECT_TRUE(Extended.TargetGameplayEffectSpecs[0] == Original.TargetGameplayEffectSpecs[0]);
    EXPECT_EQ(Original.TargetData.Num(), 1) << "the spec passed in is unchanged";

    // With no hits and no actors nothing is appended, and the target data still equals the
    // original's single entry.
    const FRPGGameplayEffectContainerSpec Same =
        URPGBlueprintLibrary::AddTargetsToEffectContainerSpec(Original, {}, {});
    EXPECT_TRUE(Same.TargetData == Original.TargetData);
}

TEST_F(BlueprintLibrary, ApplyExternalGroupsHandlesBySpecThenEntry)
{
    ATestFighter* Source = SpawnFighter("source");
    ATestFighter* First = SpawnFighter("first");
    ATestFighter* Second = SpawnFighter("second");
    FRPGGameplayEffectContainerSpec Spec;
    AddActorEntry(Spec, First);
    AddActorEntry(Spec, Second);
    Spec.TargetGameplayEffectSpecs.Add(MakeSpec(Source, UTestAttackBuffEffect::StaticClass()));
    // The empty handle sits between two filled ones, so the test also shows that skipping it does
    // not end the loop: two filled specs times two entries gives four handles.
    Spec.TargetGameplayEffectSpecs.Add(FGameplayEffectSpecHandle());
    Spec.TargetGameplayEffectSpecs.Add(MakeSpec(Source, UTestDefenseBuffEffect::StaticClass()));

    const TArray<FActiveGameplayEffectHandle> Handles = URPGBlueprintLibrary::ApplyExternalEffectContainerSpec(Spec);
    ASSERT_EQ(Handles.Num(), 4) << "the empty effect handle is skipped";
    // Specs form the outer loop and target entries the inner one. Index 1 is therefore the attack
    // buff on Second and index 2 the defense buff on First; grouping by target would swap those
    // two.
    const struct
    {
        ATestFighter* Target;
        UClass* Effect;
    } Expected[] = {{First, UTestAttackBuffEffect::StaticClass()},
                    {Second, UTestAttackBuffEffect::StaticClass()},
                    {First, UTestDefenseBuffEffect::StaticClass()},
                    {Second, UTestDefenseBuffEffect::StaticClass()}};
    for (int32 Index = 0; Index < 4; ++Index)
    {
        // Looking the handle up on the expected fighter's own component checks the target as well
        // as the effect.
        const FActiveGameplayEffect* Active =
            ComponentOf(Expected[Index].Target)->GetActiveGameplayEffect(Handles[Index]);
        ASSERT_NE(Active, nullptr) << "application " << Index;
        EXPECT_EQ(Active->Spec.Def->GetClass(), Expected[Index].Effect) << "application " << Index;
    }
    // Source made the specs but is not among the targets, so it ends up with no effect.
    EXPECT_EQ(ComponentOf(Source)->GetNumActiveGameplayEffects(), 0);
}

TEST_F(BlueprintLibrary, ApplyExternalWithoutTargetsAppliesNothing)
{
    ATestFighter* Source = SpawnFighter("source");
    FRPGGameplayEffectContainerSpec Spec;
    Spec.TargetGameplayEffectSpecs.Add(MakeSpec(Source, UTestAttackBuffEffect::StaticClass()));
    // Having effects and having targets are separate questions: this spec answers yes to the first
    // and no to the second, and applying it needs both.
    EXPECT_TRUE(URPGBlueprintLibrary::ApplyExternalEffectContainerSpec(Spec).IsEmpty());
    EXPECT_TRUE(URPGBlueprintLibrary::DoesEffectContainerSpecHaveEffects(Spec));
    EXPECT_FALSE(URPGBlueprintLibrary::DoesEffectContainerSpecHaveTargets(Spec));

    const FRPGGameplayEffectContainerSpec Empty;
    EXPECT_FALSE(URPGBlueprintLibrary::DoesEffectContainerSpecHaveEffects(Empty));
    EXPECT_FALSE(URPGBlueprintLibrary::DoesEffectContainerSpecHaveTargets(Empty));
}

TEST(BlueprintLibrarySlots, EqualityAndValidityFollowTheSlot)
{
    // The second case differs from this slot in number alone and the third in type alone, so
    // equality has to compare both parts.
    const FRPGItemSlot Weapon0(FPrimaryAssetType("Weapon"), 0);
    const struct
    {
        FRPGItemSlot Other;
        bool bEqual;
    } Cases[] = {{FRPGItemSlot(FPrimaryAssetType("Weapon"), 0), true},
                 {FRPGItemSlot(FPrimaryAssetType("Weapon"), 1), false},
                 {FRPGItemSlot(FPrimaryAssetType("Skill"), 0), false}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(URPGBlueprintLibrary::EqualEqual_RPGItemSlot(Weapon0, Case.Other), Case.bEqual);
        EXPECT_EQ(URPGBlueprintLibrary::NotEqual_RPGItemSlot(Weapon0, Case.Other), !Case.bEqual);
    }
    // A slot needs a type and a number of at least 0: the default slot fails, 0 passes and -1
    // fails.
    EXPECT_FALSE(URPGBlueprintLibrary::IsValidItemSlot(FRPGItemSlot()));
    EXPECT_TRUE(URPGBlueprintLibrary::IsValidItemSlot(FRPGItemSlot(FPrimaryAssetType("Potion"), 0)));
    EXPECT_FALSE(URPGBlueprintLibrary::IsValidItemSlot(FRPGItemSlot(FPrimaryAssetType("Potion"), -1)));
}

/** Puts a game configuration of its own in place for one test and restores the previous one. */
class FScopedGameConfig
{
public:
    // The current file is copied before SetFile replaces it, because the pointer refers to the
    // stored file itself.
    explicit FScopedGameConfig(const char* Text)
    {
        if (FConfigFile* Existing = GConfig->FindConfigFile(GGameIni))
        {
            Saved = *Existing;
            bHadFile = true;
        }
        FConfigFile File;
        File.ParseText(Text);
        GConfig->SetFile(GGameIni, File);
    }
    // If no file was there before, an empty one is set, so the test's text does not reach later
    // tests.
    ~FScopedGameConfig() { GConfig->SetFile(GGameIni, bHadFile ? Saved : FConfigFile()); }

private:
    FConfigFile Saved;
    bool bHadFile = false;
};

TEST(BlueprintLibraryConfig, ProjectVersionIsTheConfiguredTextOrEmpty)
{
    // The version needs the right section and the right key together. The second case lacks the
    // key, the third has it under another section, and both give an empty string.
    const struct
    {
        const char* Ini;
        const char* Expected;
    } Cases[] = {
        {"[/Script/EngineSettings.GeneralProjectSettings]\nProjectVersion=2.4.1-beta\n", "2.4.1-beta"},
        {"[/Script/EngineSettings.GeneralProjectSettings]\nProjectName=Vellmoor\n", ""},
        {"[/Script/Other]\nProjectVersion=9\n", ""},
        {"", ""},
    };
    for (const auto& Case : Cases)
    {
        // Declared inside the loop, so each case's text is removed before the next case is put in
        // place.
        FScopedGameConfig Config(Case.Ini);
        EXPECT_EQ(URPGBlueprintLibrary::GetProjectVersion().ToStdString(), Case.Expected) << Case.Ini;
    }
}

TEST(BlueprintLibraryConfig, ScriptCallsTheStaticFunctionsByName)
{
    // Static functions are called by name on the class default object, so no instance is needed.
    // The two loading screen calls return nothing to compare; they exercise lookup by name and
    // argument passing.
    UObject* Library = URPGBlueprintLibrary::StaticClass()->GetDefaultObject();
    EXPECT_FALSE(Library->CallFunctionByName<bool>("IsInEditor"));
    Library->CallFunctionByName("PlayLoadingScreen", true, 2.0f);
    Library->CallFunctionByName("StopLoadingScreen");
    EXPECT_TRUE(Library->CallFunctionByName<bool>("IsValidItemSlot", FRPGItemSlot(FPrimaryAssetType("Token"), 2)));
}
} // namespace
