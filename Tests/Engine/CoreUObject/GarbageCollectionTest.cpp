/*
 * Runs the collector and checks through weak pointers which objects live and which go. An object
 * survives if it is in the root set or is reached from there through reflected members, map keys
 * or set elements, and a referenced inner also holds its outer in memory; plain local pointers do
 * not count. MarkPendingKill hides an object from weak pointers at once, but its memory goes only
 * in a later collection. Objects belong to the whole process, so tests unroot what they rooted to
 * keep it from lasting into the next test.
 */
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/UObjectGlobals.h"
#include "CoreUObject/WeakObjectPtr.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace
{
TEST(GarbageCollection, RootSetKeepsAnUnreferencedObjectAndAnUnrootedOneGoes)
{
    UEventSource* Rooted = NewObject<UEventSource>();
    Rooted->AddToRoot();
    TWeakObjectPtr<UEventSource> WeakRooted(Rooted);
    // Nothing else refers to this object, and a weak pointer does not keep it.
    TWeakObjectPtr<UEventSource> WeakLoose(NewObject<UEventSource>());

    CollectGarbage();
    EXPECT_TRUE(WeakRooted.IsValid());
    EXPECT_FALSE(WeakLoose.IsValid());

    Rooted->RemoveFromRoot();
    CollectGarbage();
    EXPECT_FALSE(WeakRooted.IsValid());
}

TEST(GarbageCollection, EveryWayOfRootingIsSeenWhateverCameBefore)
{
    struct FCase
    {
        const char* Name;
        // A plain function pointer, so the lambdas in the table can't capture anything and work
        // only on the object they are given.
        void (*Root)(UObject*);
        bool bKept;
    };
    const FCase Cases[] = {
        {"rooted twice",
         [](UObject* O)
         {
             O->AddToRoot();
             O->AddToRoot();
         },
         true},
        {"rooted and unrooted",
         [](UObject* O)
         {
             O->AddToRoot();
             O->RemoveFromRoot();
         },
         false},
        {"unrooted then rooted again",
         [](UObject* O)
         {
             O->AddToRoot();
             O->RemoveFromRoot();
             O->AddToRoot();
         },
         true},
        {"rooted through its flags", [](UObject* O) { O->SetFlags(RF_RootSet | RF_Transient); }, true},
        {"unrooted through its flags",
         [](UObject* O)
         {
             O->AddToRoot();
             // The flag is cleared without RemoveFromRoot, so the collector has to go by the flag
             // as it stands and not by the earlier rooting.
             O->ClearFlags(RF_RootSet);
         },
         false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Each case also runs on an object a collection saw unrooted (kept by a reference), so it left the list of
        // roots, and on one still listed from a collection that saw it rooted.
        UEventSource* SeenRooted = NewObject<UEventSource>();
        SeenRooted->AddToRoot();
        UEventSource* SeenLoose = NewObject<UEventSource>();
        SeenLoose->AddToRoot();
        // This reference alone carries SeenLoose through the second collection, which finds it
        // unrooted.
        SeenRooted->Friend = SeenLoose;
        CollectGarbage();
        SeenLoose->RemoveFromRoot();
        CollectGarbage();
        ASSERT_FALSE(SeenLoose->IsPendingKill());
        // The link is cut so that only the rooting done by the case decides whether SeenLoose
        // stays.
        SeenRooted->Friend = nullptr;
        SeenRooted->RemoveFromRoot();
        UObject* Fresh = NewObject<UEventSource>();

        // Taken before the collection, because a raw pointer can't be asked afterwards whether its
        // object was freed.
        TWeakObjectPtr<UObject> Weak[] = {Fresh, SeenLoose, SeenRooted};
        for (UObject* Object : {Fresh, static_cast<UObject*>(SeenLoose), static_cast<UObject*>(SeenRooted)})
        {
            Case.Root(Object);
        }
        CollectGarbage();
        for (const TWeakObjectPtr<UObject>& Object : Weak)
        {
            EXPECT_EQ(Object.IsValid(), Case.bKept);
        }
        for (const TWeakObjectPtr<UObject>& Object : Weak)
        {
            if (UObject* Kept = Object.Get())
            {
                // One removal must be enough even for the object rooted twice: rooting is a state,
                // not a count. The next collection checks this by expecting that all three are
                // gone.
                Kept->RemoveFromRoot();
            }
        }
        CollectGarbage();
        for (const TWeakObjectPtr<UObject>& Object : Weak)
        {
            EXPECT_FALSE(Object.IsValid());
        }
    }
}

TEST(GarbageCollection, ObjectsRootedFromOtherThreadsAreKept)
{
    constexpr int32 PerThread = 200;
    std::vector<UObject*> Objects;
    for (int32 Index = 0; Index < 4 * PerThread; ++Index)
    {
        // The objects are made before the threads start and no collection runs until they are
        // joined, so none can be freed while it is still unrooted.
        Objects.push_back(NewObject<UEventSource>());
    }
    std::vector<std::thread> Threads;
    for (int32 Thread = 0; Thread < 4; ++Thread)
    {
        Threads.emplace_back(
            [&Objects, Thread]
            {
                // Each thread has its own slice, 200 to 399 for thread 1, so no object is touched
                // by two threads and only the collector's own records are shared.
                for (int32 Index = Thread * PerThread; Index < (Thread + 1) * PerThread; ++Index)
                {
                    // Odd ones end unrooted, after being listed.
                    Objects[static_cast<std::size_t>(Index)]->AddToRoot();
                    if (Index % 2 == 1)
                    {
                        Objects[static_cast<std::size_t>(Index)]->RemoveFromRoot();
                    }
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    std::vector<TWeakObjectPtr<UObject>> Weak(Objects.begin(), Objects.end());
    CollectGarbage();
    for (std::size_t Index = 0; Index < Weak.size(); ++Index)
    {
        // Even indexes stayed rooted and odd ones were unrooted again.
        ASSERT_EQ(Weak[Index].IsValid(), Index % 2 == 0) << Index;
    }
    for (const TWeakObjectPtr<UObject>& Object : Weak)
    {
        if (UObject* Kept = Object.Get())
        {
            Kept->RemoveFromRoot();
        }
    }
    CollectGarbage();
}

TEST(GarbageCollection, ReflectedReferencesKeepObjectsAndForgetDestroyedOnes)
{
    UEventSource* Root = NewObject<UEventSource>();
    Root->AddToRoot();
    Root->Friend = NewObject<UEventSource>();
    Root->Others.Add(NewObject<UEventSource>());
    // Weak pointers hold nothing, so if they are still valid after the collection, the reflected
    // member and the array kept their targets.
    TWeakObjectPtr<UObject> Friend(Root->Friend);
    TWeakObjectPtr<UObject> Other(Root->Others[0]);

    CollectGarbage();
    EXPECT_TRUE(Friend.IsValid());
    EXPECT_TRUE(Other.IsValid());

    Root->Friend->MarkPendingKill();
    EXPECT_FALSE(Friend.IsValid()) << "a destroyed object is invisible to weak pointers at once";
    CollectGarbage();
    EXPECT_EQ(Root->Friend, nullptr) << "the collector clears reflected pointers to destroyed objects";
    // Destroying Friend must not affect the object held by the array.
    EXPECT_TRUE(Other.IsValid());
    Root->RemoveFromRoot();
    CollectGarbage();
}

TEST(GarbageCollection, AFreedSlotReusedByANewObjectIsNotTheOldWeakTarget)
{
    TWeakObjectPtr<UEventSource> Weak(NewObject<UEventSource>());
    CollectGarbage();
    UEventSource* Replacement = NewObject<UEventSource>();
    // The replacement may now sit in the old slot, so the slot's position alone can't identify the
    // target.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_NE(Weak.Get(), Replacement);
}

/** Roots a holder for the test's life; what it references lives as long as the test wants. */
class FRootedHolder
{
public:
    FRootedHolder()
        : Holder(NewObject<UEventSource>())
    {
        Holder->AddToRoot();
    }
    // The destructor also runs when a failed ASSERT leaves the test early, so the holder and what
    // only it kept do not reach the next test.
    ~FRootedHolder()
    {
        Holder->RemoveFromRoot();
        CollectGarbage();
    }
    UEventSource* operator->() const { return Holder; }

private:
    UEventSource* Holder;
};

TEST(GarbageCollection, AnOuterAndItsInnersGoInOneCollectionAndLeaveNoNameBehind)
{
    // Slots freed by one collection are reused by the next objects, so inners may sit before their outers.
    for (int32 Round = 0; Round < 3; ++Round)
    {
        // Builds the chain Level, Actor, Component with nothing rooted, so one collection has to
        // take all three, whichever of them it comes to first.
        UEventSource* Outer = NewObject<UEventSource>(nullptr, UEventSource::StaticClass(), FName("Level"));
        UEventSource* Inner = NewObject<UEventSource>(Outer, UEventSource::StaticClass(), FName("Actor"));
        NewObject<UEventSource>(Inner, UEventSource::StaticClass(), FName("Component"));
        const TWeakObjectPtr<UEventSource> WeakOuter(Outer);
        const TWeakObjectPtr<UEventSource> WeakInner(Inner);
        // Read now, because Outer can't be asked once the collection has freed it.
        const UObject* Package = Outer->GetOuter();

        // A lower bound, since objects left over from earlier tests may go in the same collection.
        EXPECT_GE(CollectGarbage(), 3);
        // This getter also returns objects that are destroyed but still in memory, so null means
        // the object was really freed.
        EXPECT_EQ(WeakOuter.GetWeak().GetEvenIfPendingKill(), nullptr);
        EXPECT_EQ(WeakInner.GetWeak().GetEvenIfPendingKill(), nullptr);
        // A name entry left behind would make the lookup return a pointer to freed memory.
        EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FName("Level")), nullptr) << "round " << Round;
    }
    UEventSource* Fresh = NewObject<UEventSource>(nullptr, UEventSource::StaticClass(), FName("Level"));
    // Fresh may have taken the place of an earlier Level; an Actor found under it would be a
    // leftover of the old chain.
    EXPECT_EQ(StaticFindObjectFast(nullptr, Fresh, FName("Actor")), nullptr);
    EXPECT_EQ(StaticFindObjectFast(nullptr, Fresh->GetOuter(), FName("Level")), Fresh);
    CollectGarbage();
}

TEST(GarbageCollection, ADestroyedOuterStaysInMemoryWhileAnInnerIsReferenced)
{
    FRootedHolder Holder;
    UEventSource* Wall = NewObject<UEventSource>(nullptr, UEventSource::StaticClass(), FName("Wall"));
    UEventSource* Part = NewObject<UEventSource>(Wall, UEventSource::StaticClass(), FName("Part"));
    // Only the inner is referenced; nothing refers to Wall except Part, as its outer.
    Holder->Friend = Part;
    // Saved while both objects are live. The path is built through the outer, so the later
    // comparison shows that the destroyed wall can still be read.
    const FString PartPath = Part->GetPathName();
    const TWeakObjectPtr<UEventSource> WeakWall(Wall);

    Wall->MarkPendingKill();
    CollectGarbage();
    // Surviving one collection is not enough: the wall has to stay for as long as Part is
    // referenced.
    CollectGarbage();
    EXPECT_FALSE(WeakWall.IsValid()) << "a destroyed outer stays destroyed";
    EXPECT_EQ(WeakWall.GetWeak().GetEvenIfPendingKill(), Wall) << "but in memory while its inner is referenced";
    EXPECT_EQ(Holder->Friend, Part);
    EXPECT_EQ(Part->GetPathName(), PartPath);

    Holder->Friend = nullptr;
    CollectGarbage();
    EXPECT_EQ(WeakWall.GetWeak().GetEvenIfPendingKill(), nullptr) << "the outer goes with its last inner";
}

TEST(GarbageCollection, MapKeysAndSetElementsKeepTheirObjectsAndBecomeNullWhenDestroyed)
{
    FRootedHolder Holder;
    UEventSource* Kept = NewObject<UEventSource>();
    UEventSource* Lost = NewObject<UEventSource>();
    UEventSource* AlsoLost = NewObject<UEventSource>();
    Holder->Scores.Add(Kept, 1);
    Holder->Scores.Add(Lost, 2);
    Holder->Scores.Add(AlsoLost, 3);
    // The order matters for the result below: Lost, Kept, AlsoLost becomes null, Kept, null, and
    // folding the nulls leaves null, Kept.
    Holder->Members.Add(Lost);
    Holder->Members.Add(Kept);
    Holder->Members.Add(AlsoLost);
    const TWeakObjectPtr<UEventSource> WeakKept(Kept);

    CollectGarbage();
    ASSERT_TRUE(WeakKept.IsValid()) << "a key or an element alone keeps its object";
    EXPECT_EQ(Holder->Scores.FindRef(Lost), 2);

    Lost->MarkPendingKill();
    AlsoLost->MarkPendingKill();
    CollectGarbage();
    TArray<UObject*> Keys;
    Holder->Scores.GenerateKeyArray(Keys);
    EXPECT_EQ(Keys, (TArray<UObject*>{Kept, nullptr, nullptr})) << "pairs keep their order and their values";
    EXPECT_EQ(Holder->Scores.FindRef(Kept), 1);
    // Two pairs now share the null key, with the values 2 and 3, and the lookup gives the earlier
    // one.
    EXPECT_EQ(Holder->Scores.FindRef(nullptr), 2) << "the map is re-indexed; the first null key is found";
    EXPECT_EQ(Holder->Members.Array(), (TArray<UObject*>{nullptr, Kept})) << "null elements fold into one";
    // Folding the nulls changes the set, so its lookup must still lead to Kept afterwards.
    EXPECT_TRUE(Holder->Members.Contains(Kept));
}

TEST(GarbageCollectionDeathTest, ACollectionBeforeRegistrationEndsKeepsTheTypesItMakes)
{
    // Only a fresh process has reflected types left to make: marking the holder's vector property makes the
    // vector's structure record during the collection.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again for this statement instead of only
    // forking a process whose types are already made. The child exits with 0 only if the vector's
    // structure can still be found after the collection; a crash or a missing structure fails the
    // test. The rooted object needs no cleanup, because it ends with the child.
    EXPECT_EXIT(
        {
            NewObject<UEventSource>()->AddToRoot();
            CollectGarbage();
            std::exit(StaticFindObject(nullptr, "/Script/CoreUObject.Vector") != nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
