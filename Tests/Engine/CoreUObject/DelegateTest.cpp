/*
 * Tests native multicast, single-target and dynamic multicast delegates: the order of calls,
 * removal, payloads and what becomes of a binding when its object dies. Object bindings are weak,
 * so marking the object as pending kill silences them at once, and a later collection frees the
 * object itself. Calls are observed through the listener's Received array or through local
 * variables.
 */
#include "CoreUObject/Delegate.h"
#include "CoreUObject/DynamicMulticastDelegate.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/MulticastDelegate.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

// The signature function drops the leading F and gains a suffix: FOnTestValue leads to
// "OnTestValue__DelegateSignature", which a test below expects.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnTestValue, int32, Value);
IMPLEMENT_DELEGATE_SIGNATURE(FOnTestValue, "/Script/CoreUObjectTests")

namespace
{
TEST(MulticastDelegate, BroadcastsNewestFirstAndRemovesByHandle)
{
    TMulticastDelegate<void(int32)> Event;
    // The lambdas hold this array by reference, so it must stay alive for as long as Event may
    // broadcast.
    TArray<FString> Calls;
    const FDelegateHandle First = Event.AddLambda([&](int32 V) { Calls.Add(FString::Printf("first %d", V)); });
    const FDelegateHandle Second = Event.AddLambda([&](int32 V) { Calls.Add(FString::Printf("second %d", V)); });
    EXPECT_TRUE(First.IsValid());
    EXPECT_FALSE(First == Second);

    Event.Broadcast(1);
    EXPECT_EQ(Calls, (TArray<FString>{"second 1", "first 1"}));

    EXPECT_TRUE(Event.Remove(Second));
    // A handle works once; the second removal finds nothing and reports false.
    EXPECT_FALSE(Event.Remove(Second));
    Calls.Reset();
    Event.Broadcast(2);
    EXPECT_EQ(Calls, (TArray<FString>{"first 2"}));
}

TEST(MulticastDelegate, ObjectBindingIsWeakAndReportsItsObject)
{
    TMulticastDelegate<void(int32)> Event;
    UEventSource* Listener = NewObject<UEventSource>();
    UEventSource* Other = NewObject<UEventSource>();
    Event.AddUObject(Listener, &UEventSource::Receive);
    EXPECT_TRUE(Event.IsBoundToObject(Listener));
    EXPECT_FALSE(Event.IsBoundToObject(Other));

    Event.Broadcast(5);
    EXPECT_EQ(Listener->Received, (TArray<int32>{5}));

    Listener->MarkPendingKill();
    Event.Broadcast(6);
    EXPECT_EQ(Listener->Received, (TArray<int32>{5})) << "a destroyed object's binding does not fire";
    CollectGarbage();
    Event.Broadcast(7);
    EXPECT_FALSE(Event.IsBound());
}

TEST(MulticastDelegate, AFreedObjectsBindingMatchesNoObjectAtItsAddress)
{
    TMulticastDelegate<void(int32)> Event;
    UEventSource* Listener = NewObject<UEventSource>();
    Event.AddUObject(Listener, &UEventSource::Receive);
    // Kept only for comparing addresses; after the collection it must not be dereferenced.
    const void* OldAddress = Listener;

    Listener->MarkPendingKill();
    EXPECT_TRUE(Event.IsBoundToObject(Listener)) << "a destroyed object not yet freed can still unbind";
    CollectGarbage();
    EXPECT_FALSE(Event.IsBoundToObject(OldAddress));
    // The dead binding no longer matches this address, so it is not counted as removed.
    EXPECT_EQ(Event.RemoveAll(OldAddress), 0);

    // The allocator often gives the next object of the same size the freed address.
    TArray<UEventSource*> Newcomers;
    for (int32 Attempt = 0; Attempt < 64; ++Attempt)
    {
        Newcomers.Add(NewObject<UEventSource>());
        // The root set holds the newcomers, because the collector does not follow pointers in a
        // local array.
        Newcomers.Last()->AddToRoot();
        EXPECT_FALSE(Event.IsBoundToObject(Newcomers.Last()));
    }
    Event.Broadcast(3);
    for (UEventSource* Newcomer : Newcomers)
    {
        EXPECT_TRUE(Newcomer->Received.IsEmpty()) << "a dead binding calls nobody";
        Newcomer->RemoveFromRoot();
    }
    CollectGarbage();
}

TEST(Delegate, PayloadFollowsTheCallArgumentsAndWeakBindingStops)
{
    struct FPayloadReceiver
    {
        // Packs both values into one number so that a swap would show: 3 and 7 give 307, swapped
        // they would give 703.
        void Take(int32 Value, int32 Payload) { Got = Value * 100 + Payload; }
        int32 Got = 0;
    } Raw;
    TDelegate<void(int32)> WithPayload;
    WithPayload.BindRaw(&Raw, &FPayloadReceiver::Take, 7);
    WithPayload.ExecuteIfBound(3);
    EXPECT_EQ(Raw.Got, 307);

    UEventSource* Listener = NewObject<UEventSource>();
    // The captured pointer keeps nothing alive; the weak binding to the same object is what stops
    // the call once it is destroyed.
    TDelegate<void()> Weak = TDelegate<void()>::CreateWeakLambda(Listener, [Listener] { Listener->Receive(1); });
    EXPECT_TRUE(Weak.ExecuteIfBound());
    Listener->MarkPendingKill();
    EXPECT_FALSE(Weak.IsBound());
    EXPECT_FALSE(Weak.ExecuteIfBound());
}

TEST(DynamicMulticastDelegate, BindsByFunctionNameAndAddUniqueAddsNothingTwice)
{
    FOnTestValue Event;
    UEventSource* Listener = NewObject<UEventSource>();
    Event.AddDynamic(Listener, &UEventSource::Receive);
    // The first binding is made from a member pointer and this one from a name, yet both mean the
    // same object and function, so nothing is added.
    Event.AddUniqueDynamic(Listener, FName("Receive"));
    EXPECT_EQ(Event.NumBindings(), 1);

    Event.Broadcast(11);
    EXPECT_EQ(Listener->Received, (TArray<int32>{11}));
    EXPECT_EQ(FOnTestValue::GetSignatureFunction()->GetName().ToStdString(), "OnTestValue__DelegateSignature");
}

TEST(DynamicMulticastDelegateDeathTest, BindingAFunctionOfAnotherSignatureStops)
{
    FOnTestValue Event;
    UEventSource* Listener = NewObject<UEventSource>();
    // The statement runs in a child process, so this one goes on; the child's error output must
    // contain the given text.
    EXPECT_DEATH(Event.AddDynamic(Listener, FName("OnPinged2")), "no reflected function");
}
} // namespace
