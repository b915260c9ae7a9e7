#pragma once

#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/Set.h"
#include "Core/Vector.h"
#include "CoreUObject/EnumReflection.h"
#include "CoreUObject/Object.h"

template <typename T>
class TClassBinder;

/** A reflected enumeration: registered under its full name. */
enum class ETestMood : uint8
{
    Calm,
    Angry = 4,
};
DECLARE_ENUM(ETestMood)

/** An enumeration registered with qualified enumerator names, as most of the engine's are. */
enum class ETestWeather : uint8
{
    Rain,
    Sun,
};
DECLARE_ENUM(ETestWeather)

/** A native class with one event of each kind and a few reflected members. */
class UEventSource : public UObject
{
    DECLARE_CLASS(UEventSource, UObject)

public:
    /** Script event: only content implements it. */
    void OnPinged(int32 Count);
    /** Native event with a default body. */
    int32 Score(int32 Base) const;
    virtual int32 Score_Implementation(int32 Base) const { return Base * 2; }
    /** Native event whose out parameter travels both ways. */
    void Collect(TArray<int32>& OutValues) const;
    virtual void Collect_Implementation(TArray<int32>& OutValues) const { OutValues.Add(1); }

    void Receive(int32 Value) { Received.Add(Value); }

    int32 Health = 5;
    FVector Spot{1.0f, 2.0f, 3.0f};
    ETestMood Mood = ETestMood::Angry;
    UObject* Friend = nullptr;
    TArray<UObject*> Others;
    TMap<UObject*, int32> Scores;
    TSet<UObject*> Members;
    TArray<int32> Received;

    static void BindReflection(TClassBinder<UEventSource>& Binder);
};

/** Content's subclass: implements the script event and overrides one native event. */
class UContentEventSource : public UEventSource
{
    DECLARE_CLASS(UContentEventSource, UEventSource)

public:
    void HandlePinged(int32 Count) { LastPing = Count; }
    void CollectMore(TArray<int32>& OutValues) const
    {
        Super::Collect_Implementation(OutValues);
        OutValues.Add(2);
    }

    int32 LastPing = 0;

    static void BindReflection(TClassBinder<UContentEventSource>& Binder);
};
