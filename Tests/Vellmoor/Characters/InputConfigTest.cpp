/*
 * Checks how a URPGInputConfig turns a gameplay tag into an input action and how
 * URPGEnhancedInputComponent turns that result into bindings. The lookup tests build small
 * configurations from tables in which actions are letters, then compare action pointers. The
 * binding tests go on to inject input into the component and read what the ATestInputCharacter
 * recorded. Tags come from the process-wide manager and the shared native table, so both have to
 * be filled before a test body runs; the global test environment does that.
 */
#include "Characters/RPGEnhancedInputComponent.h"
#include "Characters/RPGInputConfig.h"
#include "Characters/RPGNativeInputTags.h"
#include "GameplayTags/GameplayTagsManager.h"
#include "InputTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Actions A, B, J of a table row; 0 stands for an entry without an action. */
enum EActionName : char
{
    NoAction = 0,
    // The character code is used twice by FLookupConfig: as the index into Actions and as the name
    // of the action object. A new letter therefore has to stay below 128.
    A = 'A',
    B = 'B',
    J = 'J',
};

struct FEntry
{
    EActionName Action;
    /** "" is the empty tag. */
    const char* Tag;
};

struct FLookupCase
{
    const char* Description;
    std::vector<FEntry> Entries;
    const char* RequestedTag;
    // NoAction means that the lookup has to return null.
    EActionName Expected;
};

// An empty name bypasses the manager and gives a default-constructed tag. Other names are
// requested from the manager and rely on the tags registered at start-up; InputTag.Look is there
// as the parent of the two look tags.
FGameplayTag TagNamed(const char* Name)
{
    return *Name ? UGameplayTagsManager::Get().RequestGameplayTag(FName(Name)) : FGameplayTag();
}

/** A configuration of the entries, with one action object per letter. */
class FLookupConfig
{
public:
    // Config has to be set before the first ActionFor call, because the actions are created with
    // it as their outer. Entries are added in table order, which the first-match rows depend on.
    explicit FLookupConfig(const std::vector<FEntry>& Entries)
    {
        Config = NewObject<URPGInputConfig>(World.Get());
        for (const FEntry& Entry : Entries)
        {
            Config->TaggedInputActions.Add(FTaggedInputAction{ActionFor(Entry.Action), TagNamed(Entry.Tag)});
        }
    }
    // Creates the action on the first request for a letter and returns the same object afterwards,
    // so pointers can be compared. In the row with A and B both tagged InputTag.Attack, the
    // constructor makes two objects, and asking for A again after the lookup gives the very
    // pointer stored in the first entry.
    const UInputAction* ActionFor(EActionName Name)
    {
        if (Name == NoAction)
        {
            return nullptr;
        }
        // A reference into the array, so the assignment below also stores the new object for later
        // calls.
        UInputAction*& Action = Actions[Name];
        if (!Action)
        {
            Action = NewObject<UInputAction>(Config, UInputAction::StaticClass(), FName(std::string(1, Name).c_str()));
        }
        return Action;
    }
    EActionName NameOf(const UInputAction* Action) const
    {
        for (const char Name : {'A', 'B', 'J'})
        {
            if (Action && Actions[static_cast<unsigned char>(Name)] == Action)
            {
                return static_cast<EActionName>(Name);
            }
        }
        return NoAction;
    }

    FTestWorld World;
    URPGInputConfig* Config = nullptr;
    // Indexed by character code, so A is at 65. Null until ActionFor first makes that action.
    UInputAction* Actions[128] = {};
};

// clang-format off
const FLookupCase LookupCases[] = {
    {"an entry without an action is passed over",     {{NoAction, "InputTag.Jump"}, {J, "InputTag.Jump"}},     "InputTag.Jump",       J},
    {"the first of two entries wins",                 {{A, "InputTag.Attack"}, {B, "InputTag.Attack"}},        "InputTag.Attack",     A},
    {"other tags' entries are passed over",           {{B, "InputTag.Jump"}, {A, "InputTag.Attack"}},          "InputTag.Attack",     A},
    {"a parent tag does not match",                   {{A, "InputTag.Look"}},                                  "InputTag.Look.Mouse", NoAction},
    {"a child tag does not match",                    {{A, "InputTag.Look.Mouse"}},                            "InputTag.Look",       NoAction},
    {"an empty configuration matches nothing",        {},                                                      "InputTag.Move",       NoAction},
    {"only entries without an action",                {{NoAction, "InputTag.Dodge"}},                          "InputTag.Dodge",      NoAction},
    {"an untagged entry matches no native tag",       {{A, ""}},                                               "InputTag.Move",       NoAction},
    {"the empty tag matches an untagged entry",       {{B, "InputTag.Move"}, {A, ""}},                         "",                    A},
    {"the empty tag needs an action too",             {{NoAction, ""}},                                        "",                    NoAction},
};
// clang-format on
} // namespace

// ActionFor gives null for NoAction, so one pointer comparison covers both the hits and the
// misses.
TEST(InputConfigTest, FindsTheFirstEntryWithAnActionForExactlyTheTag)
{
    for (const FLookupCase& Case : LookupCases)
    {
        SCOPED_TRACE(Case.Description);
        // A new configuration for each row keeps entries and action objects from carrying over to
        // the next one.
        FLookupConfig Lookup(Case.Entries);
        const UInputAction* Found = Lookup.Config->FindInputActionForTag(TagNamed(Case.RequestedTag));
        EXPECT_EQ(Found, Lookup.ActionFor(Case.Expected));
    }
}

// The move field of a default-constructed table equals the empty tag. The lookup therefore passes
// over B, whose tag is InputTag.Move, then the untagged entry without an action, and ends at A.
TEST(InputConfigTest, BeforeRegistrationTheEmptyFieldsFindOnlyUntaggedEntries)
{
    const FRPGNativeInputTags Fresh;
    FLookupConfig Lookup({{B, "InputTag.Move"}, {NoAction, ""}, {A, ""}});
    EXPECT_EQ(Lookup.Config->FindInputActionForTag(Fresh.InputTag_Move), Lookup.ActionFor(A));
}

// Makes three calls of which one may bind: the attack tag finds A, the jump tag has an entry
// without an action, and the last call has no configuration at all.
TEST(InputConfigTest, BindActionByTagBindsTheFoundActionOnlyAndNothingWithoutOne)
{
    FInputScene Scene;
    ATestInputCharacter* Handler = Scene.World.Spawn<ATestInputCharacter>();
    URPGEnhancedInputComponent* Input = NewObject<URPGEnhancedInputComponent>(Handler);

    FLookupConfig Lookup({{A, "InputTag.Attack"}, {B, "InputTag.Attack"}, {NoAction, "InputTag.Jump"}});
    const FGameplayTag& Attack = FRPGNativeInputTags::Get().InputTag_Attack;
    Input->BindActionByTag(Lookup.Config, Attack, ETriggerEvent::Triggered, Handler,
                           &ATestInputCharacter::HandleAttack);
    Input->BindActionByTag(Lookup.Config, FRPGNativeInputTags::Get().InputTag_Jump, ETriggerEvent::Triggered, Handler,
                           &ATestInputCharacter::HandleJump);
    Input->BindActionByTag(nullptr, Attack, ETriggerEvent::Triggered, Handler, &ATestInputCharacter::HandleAttack);

    // Fatal on failure, because the next lines read element 0.
    ASSERT_EQ(Input->GetActionEventBindings().Num(), 1);
    EXPECT_EQ(Input->GetActionEventBindings()[0]->GetAction(), Lookup.ActionFor(A));
    EXPECT_EQ(Input->GetActionEventBindings()[0]->GetTriggerEvent(), ETriggerEvent::Triggered);

    const FInputActionValue Value(true);
    Input->InjectInputForAction(Lookup.ActionFor(B), ETriggerEvent::Triggered, Value);
    EXPECT_TRUE(Handler->Events.IsEmpty()) << "the second attack entry is never bound";
    Input->InjectInputForAction(Lookup.ActionFor(A), ETriggerEvent::Started, Value);
    EXPECT_TRUE(Handler->Events.IsEmpty()) << "bound to Triggered only";
    Input->InjectInputForAction(Lookup.ActionFor(A), ETriggerEvent::Triggered, Value);
    EXPECT_EQ(Handler->Events, (TArray<FInputEventRecord>{{"Input_Attack", Value}}));
}

// The component does not merge equal bindings. The scene has one action for the dodge tag, so a
// single injected input reaches the handler twice and leaves two equal records.
TEST(InputConfigTest, BindingATagTwiceMakesTwoBindings)
{
    FInputScene Scene;
    ATestInputCharacter* Handler = Scene.World.Spawn<ATestInputCharacter>();
    URPGEnhancedInputComponent* Input = NewObject<URPGEnhancedInputComponent>(Handler);
    const FGameplayTag& Dodge = FRPGNativeInputTags::Get().InputTag_Dodge;
    for (int32 Pass = 0; Pass < 2; ++Pass)
    {
        Input->BindActionByTag(Scene.Config, Dodge, ETriggerEvent::Triggered, Handler,
                               &ATestInputCharacter::HandleDodge);
    }
    ASSERT_EQ(Input->GetActionEventBindings().Num(), 2);

    const FInputActionValue Value(0.5f);
    Input->InjectInputForAction(Scene.ActionFor(Dodge), ETriggerEvent::Triggered, Value);
    EXPECT_EQ(Handler->Events, (TArray<FInputEventRecord>{{"Input_Dodge", Value}, {"Input_Dodge", Value}}));
}

// The character still gets its input component when possessed with an empty configuration; it just
// has no bindings.
TEST(InputConfigTest, AnEmptyConfigurationBindsNoTag)
{
    FInputScene Scene;
    URPGInputConfig* Empty = NewObject<URPGInputConfig>(Scene.World.Get());
    ATestInputCharacter* Character = Scene.Possess(Empty);
    ASSERT_NE(Scene.InputOf(Character), nullptr);
    EXPECT_FALSE(Scene.InputOf(Character)->HasBindings());
}

// Reflected names drop the C++ prefix, so URPGInputConfig is found as RPGInputConfig. The
// component's check is the stricter one: GetSuperClass has to be the direct parent, whereas
// IsChildOf also accepts classes in between.
TEST(InputConfigTest, TheGameReflectsItsInputTypes)
{
    const UClass* ConfigClass = URPGInputConfig::StaticClass();
    EXPECT_EQ(ConfigClass->GetPathName().ToStdString(), "/Script/Vellmoor.RPGInputConfig");
    EXPECT_TRUE(ConfigClass->IsChildOf(UDataAsset::StaticClass()));
    EXPECT_NE(ConfigClass->FindPropertyByName(FName("TaggedInputActions")), nullptr);

    const UClass* ComponentClass = URPGEnhancedInputComponent::StaticClass();
    EXPECT_EQ(ComponentClass->GetPathName().ToStdString(), "/Script/Vellmoor.RPGEnhancedInputComponent");
    EXPECT_EQ(ComponentClass->GetSuperClass(), UEnhancedInputComponent::StaticClass());
    EXPECT_EQ(ComponentClass->GetConfigName(), FName("Input"));

    EXPECT_EQ(FTaggedInputAction::StaticStruct()->GetPathName().ToStdString(), "/Script/Vellmoor.TaggedInputAction");
}
