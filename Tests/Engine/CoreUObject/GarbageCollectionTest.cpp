#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/UObjectGlobals.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

namespace
{
TEST(GarbageCollection, RootSetKeepsAnUnreferencedObjectAndAnUnrootedOneGoes)
{
    UEventSource* Rooted = NewObject<UEventSource>();
    Rooted->AddToRoot();
    TWeakObjectPtr<UEventSource> WeakRooted(Rooted);
    TWeakObjectPtr<UEventSource> WeakLoose(NewObject<UEventSource>());

    CollectGarbage();
    EXPECT_TRUE(WeakRooted.IsValid());
    EXPECT_FALSE(WeakLoose.IsValid());

    Rooted->RemoveFromRoot();
    CollectGarbage();
    EXPECT_FALSE(WeakRooted.IsValid());
}

TEST(GarbageCollection, ReflectedReferencesKeepObjectsAndForgetDestroyedOnes)
{
    UEventSource* Root = NewObject<UEventSource>();
    Root->AddToRoot();
    Root->Friend = NewObject<UEventSource>();
    Root->Others.Add(NewObject<UEventSource>());
    TWeakObjectPtr<UObject> Friend(Root->Friend);
    TWeakObjectPtr<UObject> Other(Root->Others[0]);

    CollectGarbage();
    EXPECT_TRUE(Friend.IsValid());
    EXPECT_TRUE(Other.IsValid());

    Root->Friend->MarkPendingKill();
    EXPECT_FALSE(Friend.IsValid()) << "a destroyed object is invisible to weak pointers at once";
    CollectGarbage();
    EXPECT_EQ(Root->Friend, nullptr) << "the collector clears reflected pointers to destroyed objects";
    EXPECT_TRUE(Other.IsValid());
    Root->RemoveFromRoot();
    CollectGarbage();
}

TEST(GarbageCollection, AFreedSlotReusedByANewObjectIsNotTheOldWeakTarget)
{
    TWeakObjectPtr<UEventSource> Weak(NewObject<UEventSource>());
    CollectGarbage();
    UEventSource* Replacement = NewObject<UEventSource>();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_NE(Weak.Get(), Replacement);
}
} // namespace
