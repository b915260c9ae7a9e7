/*
 * Checks how gameplay events reach callbacks on an ability system component, both those registered
 * with a tag filter and those bound to one exact tag. The fixture's listeners append to a shared
 * log, and the tests compare who was called, in what order and with what payload. Several tests
 * unbind callbacks while an event is being delivered, where a removed callback must not run any
 * more. The last test sends events through the blueprint library to an actor instead of to the
 * component.
 */
#include "GameplayAbilities/AbilitySystemBlueprintLibrary.h"
#include "GameplayAbilityTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
FGameplayTagContainer Tags(std::initializer_list<const char*> Names)
{
    FGameplayTagContainer Container;
    for (const char* Name : Names)
    {
        Container.AddTag(TestTag(Name));
    }
    return Container;
}

/** An actor's component with named event callbacks that log what reached them. */
class GameplayEventTest : public ::testing::Test
{
protected:
    struct FCall
    {
        FString Listener;
        FGameplayTag EventTag;
        float Magnitude = 0.0f;

        // Comparing whole arrays of calls needs this operator. Exact float comparison works
        // because magnitudes are passed on without arithmetic.
        bool operator==(const FCall& Other) const
        {
            return Listener == Other.Listener && EventTag == Other.EventTag && Magnitude == Other.Magnitude;
        }
    };

    void SetUp() override
    {
        Actor = World.Spawn<ATestAbilityActor>();
        Component = Actor->AbilitySystemComponent;
    }

    // The returned handle is one half of what removal needs; the caller must also keep or rebuild
    // the same filter. Listener is captured as a bare pointer, so pass a string literal or other
    // text that outlives the binding.
    FDelegateHandle Listen(const char* Listener, const FGameplayTagContainer& Filter)
    {
        return Component->AddGameplayEventTagContainerDelegate(
            Filter, FGameplayEventTagMulticastDelegate::FDelegate::CreateLambda(
                        [this, Listener](FGameplayTag EventTag, const FGameplayEventData* Payload) {
                            // A missing payload is logged as -1, which differs from the magnitudes
                            // the tests send.
                            Calls.Add(FCall{Listener, EventTag, Payload ? Payload->EventMagnitude : -1.0f});
                        }));
    }

    // Sends one event with magnitude 7 and returns the listener names in call order. The log is
    // cleared first, so calls from earlier events don't count, and every logged call is checked
    // for the event's tag and magnitude.
    TArray<FString> ListenersCalledBy(const char* EventName)
    {
        Calls.Reset();
        FGameplayEventData Payload;
        Payload.EventMagnitude = 7.0f;
        const FGameplayTag EventTag = TestTag(EventName);
        Component->HandleGameplayEvent(EventTag, &Payload);
        TArray<FString> Listeners;
        for (const FCall& Call : Calls)
        {
            EXPECT_EQ(Call.EventTag, EventTag) << *Call.Listener;
            EXPECT_EQ(Call.Magnitude, 7.0f) << *Call.Listener;
            Listeners.Add(Call.Listener);
        }
        return Listeners;
    }

    FTestWorld World;
    ATestAbilityActor* Actor = nullptr;
    UAbilitySystemComponent* Component = nullptr;
    TArray<FCall> Calls;
};

TEST_F(GameplayEventTest, CallbacksFireForEventsMatchingAnyTagOfTheirFilter)
{
    // A filter tag also matches events below it, but not above: "hit" hears
    // Test.Event.Hit.Critical, while "critical" does not hear Test.Event.Hit. An empty filter
    // hears every event here.
    Listen("hit", Tags({"Test.Event.Hit"}));
    Listen("critical", Tags({"Test.Event.Hit.Critical"}));
    Listen("block or critical", Tags({"Test.Event.Block", "Test.Event.Hit.Critical"}));
    Listen("any", FGameplayTagContainer());

    struct FCase
    {
        const char* Event;
        TArray<FString> Expected;
    };
    // The order of names matters: listeners with different filters are expected in the order they
    // were registered. "block or critical" appears once per event, although its filter holds two
    // tags.
    const FCase Cases[] = {
        {"Test.Event.Hit.Critical", {"hit", "critical", "block or critical", "any"}},
        {"Test.Event.Hit", {"hit", "any"}},
        {"Test.Event.Block", {"block or critical", "any"}},
        {"Test.Event.Other", {"any"}},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(ListenersCalledBy(Case.Event), Case.Expected) << Case.Event;
    }
}

TEST_F(GameplayEventTest, RemovalNeedsTheFilterAndHandleAndTakesEffectAtOnce)
{
    const FDelegateHandle First = Listen("first", Tags({"Test.Event.Hit"}));
    const FDelegateHandle Second = Listen("second", Tags({"Test.Event.Hit"}));

    // The handle is right but the filter is not, so nothing is removed. The next check also shows
    // that callbacks sharing one filter run newest first.
    Component->RemoveGameplayEventTagContainerDelegate(Tags({"Test.Event.Block"}), First);
    EXPECT_EQ(ListenersCalledBy("Test.Event.Hit"), (TArray<FString>{"second", "first"})) << "another filter";
    Component->RemoveGameplayEventTagContainerDelegate(Tags({"Test.Event.Hit"}), First);
    EXPECT_EQ(ListenersCalledBy("Test.Event.Hit"), (TArray<FString>{"second"}));
    Component->RemoveGameplayEventTagContainerDelegate(Tags({"Test.Event.Hit"}), Second);
    EXPECT_TRUE(ListenersCalledBy("Test.Event.Hit").IsEmpty());

    // Declared ahead of the lambda and captured by reference, because the handle it must remove
    // exists only after the second registration.
    FDelegateHandle Later;
    Component->AddGameplayEventTagContainerDelegate(
        Tags({"Test.Event.Block"}),
        FGameplayEventTagMulticastDelegate::FDelegate::CreateLambda(
            [this, &Later](FGameplayTag, const FGameplayEventData*)
            {
                // The entry has to carry the event's tag and magnitude 7, or the checks in
                // ListenersCalledBy would fail.
                Calls.Add(FCall{"remover", TestTag("Test.Event.Block"), 7.0f});
                // The filter must equal the one the later listener was registered with, both tags
                // included.
                Component->RemoveGameplayEventTagContainerDelegate(Tags({"Test.Event.Block", "Test.Event.Hit"}), Later);
            }));
    // Its filter differs from the remover's and was registered later, so the remover runs first
    // and this listener must drop out of the same event.
    Later = Listen("removed during the event", Tags({"Test.Event.Block", "Test.Event.Hit"}));
    EXPECT_EQ(ListenersCalledBy("Test.Event.Block"), (TArray<FString>{"remover"}));
}

TEST_F(GameplayEventTest, ExactTagCallbacksRemovedDuringTheEventAreNotCalled)
{
    // The first callback to run (the newest) changes the map in one way; the older one must then stay silent.
    struct FCase
    {
        const char* Name;
        std::function<void(FDelegateHandle Older)> Change;
    };
    // Each change acts on the map entry that is being broadcast at that moment, so delivery has to
    // cope with the entry shrinking, vanishing or moving.
    const FCase Cases[] = {
        {"removes the older binding", [this](FDelegateHandle Older)
         { Component->GenericGameplayEventCallbacks.Find(TestTag("Test.Event.Hit"))->Remove(Older); }},
        {"removes the tag's whole entry",
         [this](FDelegateHandle) { Component->GenericGameplayEventCallbacks.Remove(TestTag("Test.Event.Hit")); }},
        {"moves the map, then removes the older binding",
         [this](FDelegateHandle Older)
         {
             // Adding keys can make the map reallocate and move its entries. The entry is
             // therefore looked up again afterwards instead of using an earlier reference.
             for (const char* Name : {"Test.Event.Block", "Test.Event.Other", "Test.Event.Hit.Critical"})
             {
                 Component->GenericGameplayEventCallbacks.Add(TestTag(Name));
             }
             Component->GenericGameplayEventCallbacks.Find(TestTag("Test.Event.Hit"))->Remove(Older);
         }},
    };
    for (const FCase& Case : Cases)
    {
        // Starts each case without old bindings, whose lambdas refer to the previous iteration's
        // Called array.
        Component->GenericGameplayEventCallbacks.Empty();
        TArray<FString> Called;
        FGameplayEventMulticastDelegate& Callbacks =
            Component->GenericGameplayEventCallbacks.Add(TestTag("Test.Event.Hit"));
        // Bound first so that its handle exists for the newer lambda to capture by value.
        const FDelegateHandle Older =
            Callbacks.AddLambda([&Called](const FGameplayEventData*) { Called.Add("older"); });
        // Bound last and therefore run first, which lets it change the map before the older
        // callback has its turn.
        Callbacks.AddLambda(
            [&Called, &Case, Older](const FGameplayEventData*)
            {
                Called.Add("newer");
                Case.Change(Older);
            });

        FGameplayEventData Payload;
        Component->HandleGameplayEvent(TestTag("Test.Event.Hit"), &Payload);
        EXPECT_EQ(Called, (TArray<FString>{"newer"})) << Case.Name;
    }
}

TEST_F(GameplayEventTest, SendingToAnActorReachesItsComponentWithTheEventTag)
{
    Listen("critical", Tags({"Test.Event.Hit.Critical"}));
    FGameplayEventData Payload;
    Payload.EventMagnitude = 3.0f;
    UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Actor, TestTag("Test.Event.Hit.Critical"), Payload);
    // The component receives the same tag and magnitude that were sent to the actor.
    EXPECT_EQ(Calls, (TArray<FCall>{{"critical", TestTag("Test.Event.Hit.Critical"), 3.0f}}));

    // Both later sends must be ignored without failing. The log is not cleared in between, so it
    // still holds the single call from the first send.
    UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(nullptr, TestTag("Test.Event.Hit.Critical"), Payload);
    Actor->Destroy();
    UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Actor, TestTag("Test.Event.Hit.Critical"), Payload);
    EXPECT_EQ(Calls.Num(), 1) << "no actor, or a destroyed one, gets nothing";
}
} // namespace
