#pragma once

#include "Core/Name.h"
#include "CoreUObject/ObjectFlags.h"

class UClass;
class UObject;

/**
 * What a new object is while its constructors run: its class, outer, name and flags. NewObject sets one up
 * before calling the class constructor; UObject's constructor reads the innermost one.
 */
class FObjectInitializer
{
public:
    FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
    ~FObjectInitializer();

    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    /** The initializer of the object under construction on this thread; stops when there is none. */
    static FObjectInitializer& Get();
    static bool IsConstructing();

    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }
    UObject* GetObj() const { return Obj; }

private:
    friend class UObject;

    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
    UObject* Obj = nullptr;
    FObjectInitializer* Previous;
};
