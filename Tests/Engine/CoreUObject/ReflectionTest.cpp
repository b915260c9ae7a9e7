/*
 * Checks runtime reflection from both ends: what start-up registration creates, and what can then
 * be found, read and called by name. The tests share no fixture object; each makes its own with
 * NewObject and looks members up through StaticClass(). Registrations are static objects that
 * ProcessNewlyLoadedUObjects() works through, so tests that look for packages or default objects
 * call it first. Expected numbers come from the member initialisers and native bodies of
 * UEventSource, so changing those changes the results here.
 */
#include "CoreUObject/Class.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

namespace
{
/** A registration of a package that nothing else names: only the engine's answer to it can make the package. */
int32 GLonePackageRegistrationRuns = 0;
// The unary plus turns the lambda, which captures nothing, into a plain function pointer. The
// counter above is constant-initialised, so it already holds 0 whenever this object is
// constructed.
const ReflectionPrivate::FDeferredRegistration GLonePackageRegistration(
    +[] { ++GLonePackageRegistrationRuns; }, "/Script/LonePackage");

TEST(Reflection, StartUpMakesThePackageEachRegistrationNamesBeforeRunningIt)
{
    EXPECT_STREQ(GLonePackageRegistration.GetPackageName(), "/Script/LonePackage");
    ProcessNewlyLoadedUObjects();
    // A lower bound, because other tests call ProcessNewlyLoadedUObjects() too and may have run
    // before this one.
    EXPECT_GE(GLonePackageRegistrationRuns, 1);
    const UPackage* Package = FindObject<UPackage>("/Script/LonePackage");
    ASSERT_NE(Package, nullptr);
    // Compares the whole flag set, so an extra flag on the package fails as well.
    EXPECT_EQ(Package->GetPackageFlags(), EPackageFlags::CompiledIn);
}

TEST(Events, ScriptEventWithoutContentDoesNothing)
{
    UEventSource* Native = NewObject<UEventSource>();
    Native->OnPinged(3);
    // Received grows only through Receive(), so it must still be empty after the event.
    EXPECT_TRUE(Native->Received.IsEmpty());
    EXPECT_FALSE(Native->FindFunction("OnPinged")->HasNativeBody());
}

TEST(Events, ContentImplementationOfAScriptEventRuns)
{
    UContentEventSource* Content = NewObject<UContentEventSource>();
    // OnPinged is not virtual. The event it raises is resolved by the object's class and reaches
    // HandlePinged, which sets LastPing from 0 to 7.
    Content->OnPinged(7);
    EXPECT_EQ(Content->LastPing, 7);
    EXPECT_TRUE(Content->GetClass()->IsContentClass());
}

TEST(Events, NativeEventRunsItsBodyUnlessContentOverridesIt)
{
    UEventSource* Native = NewObject<UEventSource>();
    UContentEventSource* Content = NewObject<UContentEventSource>();
    EXPECT_EQ(Native->Score(4), 8);
    EXPECT_EQ(Content->Score(4), 8) << "not overridden: the native body runs";

    // The 9 is there beforehand to show that the parameter travels in as well as out. The native
    // body appends 1; the override calls that body first and then appends 2, so the order 1, 2 is
    // part of the result.
    TArray<int32> FromNative{9};
    Native->Collect(FromNative);
    TArray<int32> FromContent{9};
    Content->Collect(FromContent);
    EXPECT_EQ(FromNative, (TArray<int32>{9, 1}));
    EXPECT_EQ(FromContent, (TArray<int32>{9, 1, 2})) << "the override sees and extends the caller's array";
}

TEST(Reflection, FindsPropertiesAndCallsFunctionsByName)
{
    UEventSource* Object = NewObject<UEventSource>();
    FProperty* Health = UEventSource::StaticClass()->FindPropertyByName("Health");
    ASSERT_NE(Health, nullptr);
    // The property holds no value itself: it finds the field inside the object it is given, and 5
    // is the initialiser of Health.
    EXPECT_EQ(*Health->ContainerPtrToValuePtr<int32>(Object), 5);
    EXPECT_TRUE(Health->HasAllPropertyFlags(EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintVisible));
    // The same pointer is expected: a subclass finds the inherited property, not a copy of it.
    EXPECT_EQ(UContentEventSource::StaticClass()->FindPropertyByName("Health"), Health);

    Object->CallFunctionByName("Receive", 42);
    EXPECT_EQ(Object->Received, (TArray<int32>{42}));
    // A name carries no signature, so the caller states the return type. Score doubles its
    // argument: 10 gives 20.
    EXPECT_EQ(Object->CallFunctionByName<int32>("Score", 10), 20);
}

TEST(Reflection, CoreValueTypesAreStructureProperties)
{
    UEventSource* Object = NewObject<UEventSource>();
    const auto* Spot = dynamic_cast<const FStructProperty*>(UEventSource::StaticClass()->FindPropertyByName("Spot"));
    ASSERT_NE(Spot, nullptr);
    EXPECT_EQ(Spot->GetStruct()->GetPathName().ToStdString(), "/Script/CoreUObject.Vector");
    const FProperty* Y = Spot->GetStruct()->FindPropertyByName("Y");
    ASSERT_NE(Y, nullptr);
    // Two steps from the inside out: Spot's address within the object, then Y's address within
    // that vector. Y's offset is relative to the vector, so it cannot be applied to the object
    // directly. Spot starts as 1, 2, 3, which makes Y 2.
    EXPECT_EQ(*Y->ContainerPtrToValuePtr<float>(Spot->ContainerPtrToValuePtr(Object)), 2.0f);
}

TEST(Reflection, SetsAreIdenticalWhenTheyHoldTheSameElementsInAnyOrder)
{
    const FProperty* Members = UEventSource::StaticClass()->FindPropertyByName("Members");
    ASSERT_NE(Members, nullptr);
    UObject* A = NewObject<UEventSource>();
    UObject* B = NewObject<UEventSource>();
    UObject* C = NewObject<UEventSource>();
    // Identical() receives bare addresses, so Left and Right need the same type as the Members
    // field. The row "one other" has equal counts, which a comparison of sizes alone would accept.
    const struct
    {
        const char* Name;
        TSet<UObject*> Left;
        TSet<UObject*> Right;
        bool bIdentical;
    } Cases[] = {
        {"both empty", {}, {}, true},          {"same order", {A, B}, {A, B}, true},
        {"other order", {A, B}, {B, A}, true}, {"one more", {A, B}, {A, B, C}, false},
        {"one other", {A, B}, {A, C}, false},  {"empty and not", {}, {A}, false},
    };
    for (const auto& Case : Cases)
    {
        // Both directions are tried because a check that only looks for the left elements in the
        // right set would accept {A, B} against {A, B, C}.
        EXPECT_EQ(Members->Identical(&Case.Left, &Case.Right), Case.bIdentical) << Case.Name;
        EXPECT_EQ(Members->Identical(&Case.Right, &Case.Left), Case.bIdentical) << Case.Name;
    }
}

TEST(Reflection, StartUpMakesTheDefaultObjectsOfNativeClasses)
{
    ProcessNewlyLoadedUObjects();
    // The default object lives beside its class, in the same outer, under the class name without
    // its U prefix.
    UObject* Default = FindObject<UObject>(UEventSource::StaticClass()->GetOuter(), FName("Default__EventSource"));
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Default, UEventSource::StaticClass()->GetDefaultObject());
    EXPECT_TRUE(Default->IsRooted());
}

// A property of an enumeration without DECLARE_ENUM does not compile (PropertyFactory.h asserts this).
enum class EUndeclaredMood : uint8
{
    Calm,
};
static_assert(TIsReflectedEnum<ETestMood>);
static_assert(!TIsReflectedEnum<EUndeclaredMood>);

TEST(Reflection, EnumerationsKeepTheirFullNameAndEnumerators)
{
    UEnum* Enum = StaticEnum_ETestMood();
    EXPECT_EQ(Enum->GetPathName().ToStdString(), "/Script/CoreUObjectTests.ETestMood");
    // Looked up by value, not position: Angry is the second enumerator but has the value 4.
    EXPECT_EQ(Enum->GetNameByValue(4), FName("ETestMood::Angry"));
    EXPECT_EQ(Enum->GetValueByName("Calm"), 0);
    const auto* Mood = dynamic_cast<const FEnumProperty*>(UEventSource::StaticClass()->FindPropertyByName("Mood"));
    ASSERT_NE(Mood, nullptr);
    EXPECT_EQ(Mood->GetEnum(), Enum);
    // Reads the field of a new object, whose Mood starts as Angry.
    EXPECT_EQ(Mood->GetSignedIntValue(Mood->ContainerPtrToValuePtr(NewObject<UEventSource>())), 4);
}

TEST(Reflection, EnumeratorsGivenQualifiedAreQualifiedOnceAndReadByEitherName)
{
    UEnum* Enum = StaticEnum_ETestWeather();
    EXPECT_EQ(Enum->GetNameByValue(1), FName("ETestWeather::Sun"));
    EXPECT_EQ(Enum->GetValueByName("Sun"), 1);
    EXPECT_EQ(Enum->GetValueByName("ETestWeather::Sun"), 1);
    // Only one qualifier is understood; a doubled one is an unknown name and gives INDEX_NONE.
    EXPECT_EQ(Enum->GetValueByName("ETestWeather::ETestWeather::Sun"), INDEX_NONE);
}

TEST(Reflection, ClassesAreNamedWithoutPrefixInTheirPackage)
{
    EXPECT_EQ(UEventSource::StaticClass()->GetPathName().ToStdString(), "/Script/CoreUObjectTests.EventSource");
    // Lookup by path must return the registered class object itself, hence the pointer comparison.
    EXPECT_EQ(FindObject<UClass>("/Script/CoreUObjectTests.EventSource"), UEventSource::StaticClass());
    EXPECT_TRUE(UContentEventSource::StaticClass()->IsChildOf(UEventSource::StaticClass()));
    UObject* Default = UEventSource::StaticClass()->GetDefaultObject();
    ASSERT_NE(Default, nullptr);
    EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(Default, UEventSource::StaticClass()->GetDefaultObject()) << "made once, on first use";
}
} // namespace
