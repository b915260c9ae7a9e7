/*
 * Registers the fixture classes and enumerations and binds their members under the names the tests
 * look up. The public event functions only raise an event; the object's class then decides whether
 * a native _Implementation body or a method given to Override() runs. Received has no binding, so
 * reflection does not find it.
 */
#include "TestObjects.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UEventSource, "/Script/CoreUObjectTests")
IMPLEMENT_ENUM(ETestMood, "/Script/CoreUObjectTests", {"Calm", 0}, {"Angry", 4})
IMPLEMENT_ENUM(ETestWeather, "/Script/CoreUObjectTests", {"ETestWeather::Rain", 0}, {"ETestWeather::Sun", 1})
IMPLEMENT_CONTENT_CLASS(UContentEventSource, "/Game/Tests")

void UEventSource::OnPinged(int32 Count)
{
    VM_RAISE_EVENT(OnPinged, Count);
}

int32 UEventSource::Score(int32 Base) const
{
    return VM_RAISE_EVENT(Score, Base);
}

void UEventSource::Collect(TArray<int32>& OutValues) const
{
    VM_RAISE_EVENT(Collect, OutValues);
}

void UEventSource::BindReflection(TClassBinder<UEventSource>& Binder)
{
    VM_PROPERTY(Binder, Health, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_PROPERTY(Binder, Spot, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(Binder, Mood, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(Binder, Friend, EPropertyFlags::None);
    VM_PROPERTY(Binder, Others, EPropertyFlags::None);
    VM_PROPERTY(Binder, Scores, EPropertyFlags::None);
    VM_PROPERTY(Binder, Members, EPropertyFlags::None);
    // A script event has no _Implementation in the class, while the two native events below each
    // have one to fall back on.
    VM_SCRIPT_EVENT(Binder, OnPinged, EFunctionFlags::None, "Count");
    VM_NATIVE_EVENT(Binder, Score, EFunctionFlags::None, "Base");
    VM_NATIVE_EVENT(Binder, Collect, EFunctionFlags::None, "OutValues");
    VM_FUNCTION(Binder, Receive, EFunctionFlags::BlueprintCallable, "Value");
}

void UContentEventSource::BindReflection(TClassBinder<UContentEventSource>& Binder)
{
    // Score is left out here, so content objects keep running the inherited Score_Implementation.
    Binder.Override(&UEventSource::OnPinged, &ThisClass::HandlePinged);
    Binder.Override(&UEventSource::Collect, &ThisClass::CollectMore);
}
