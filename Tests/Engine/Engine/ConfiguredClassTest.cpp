/*
 * Checks how a class named in an ini file is looked up: a usable subclass is returned, anything
 * else falls back to the base class. A table supplies the ini line, the base, the expected class
 * and the expected complaint, and one parameterised test runs each row against a temporary game
 * config while capturing stderr.
 */
#include "CoreUObject/ConfiguredClass.h"
#include "Core/Config.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/PlayerStart.h"
#include "Engine/World/WorldSubsystem.h"
#include "TempProject.h"

#include <gtest/gtest.h>

namespace
{
struct FConfiguredClassCase
{
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* Name;
    /** The ini line under [/Script/Tests.Settings]; null for no line. */
    const char* Line;
    // Functions rather than class pointers, so StaticClass() is called when the test runs and not
    // when the table is built.
    UClass* (*BaseClass)();
    UClass* (*Expected)();
    /** What the message on stderr says; null when none is expected. */
    const char* Message;
};

class ConfiguredClass : public ::testing::TestWithParam<FConfiguredClassCase>
{
};

TEST_P(ConfiguredClass, IsAConcreteSubclassOfTheBaseOrTheBase)
{
    ProcessNewlyLoadedUObjects();
    const FConfiguredClassCase& Case = GetParam();
    // A null line leaves the section header alone, which tests a missing key; "SomeClass=" tests a
    // key with no value.
    const FString Text = FString("[/Script/Tests.Settings]\n") + (Case.Line ? Case.Line : "") + "\n";
    FScopedConfigFile Config(GGameIni, Text);

    // Capture surrounds the lookup alone, so output from setup cannot upset the check for silence.
    testing::internal::CaptureStderr();
    UClass* Found = FindConfiguredClass("/Script/Tests.Settings", "SomeClass", GGameIni, Case.BaseClass());
    const std::string Messages = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Found, Case.Expected());
    if (Case.Message)
    {
        EXPECT_NE(Messages.find(Case.Message), std::string::npos) << Messages;
        EXPECT_NE(Messages.find("SomeClass"), std::string::npos) << "the message names the key: " << Messages;
    }
    else
    {
        // A missing or empty value is a normal setting and must not produce a warning.
        EXPECT_EQ(Messages, "");
    }
}

UClass* Actor()
{
    return AActor::StaticClass();
}
UClass* PlayerStart()
{
    return APlayerStart::StaticClass();
}
UClass* WorldSubsystem()
{
    return UWorldSubsystem::StaticClass();
}

// In "Unrelated" the named class exists, but APlayerStart is not a UWorldSubsystem, so the base
// comes back with a message. "Subclass" uses the same line with AActor as base and succeeds.
INSTANTIATE_TEST_SUITE_P(Cases, ConfiguredClass,
                         ::testing::Values(FConfiguredClassCase{"NoKey", nullptr, Actor, Actor, nullptr},
                                           FConfiguredClassCase{"EmptyValue", "SomeClass=", Actor, Actor, nullptr},
                                           FConfiguredClassCase{"Subclass", "SomeClass=/Script/Engine.PlayerStart",
                                                                Actor, PlayerStart, nullptr},
                                           FConfiguredClassCase{"Unknown", "SomeClass=/Script/Engine.NoSuchClass",
                                                                Actor, Actor, "no class of that name"},
                                           FConfiguredClassCase{"Unrelated", "SomeClass=/Script/Engine.PlayerStart",
                                                                WorldSubsystem, WorldSubsystem, "does not derive"},
                                           FConfiguredClassCase{
                                               "Abstract", "SomeClass=/Script/EngineTests.TestAbstractWorldSubsystem",
                                               WorldSubsystem, WorldSubsystem, "abstract"}),
                         [](const ::testing::TestParamInfo<FConfiguredClassCase>& Info) { return Info.param.Name; });

} // namespace
