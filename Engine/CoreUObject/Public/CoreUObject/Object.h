#pragma once

#include "Core/Array.h"
#include "Core/Name.h"
#include "CoreUObject/ClassMacros.h"
#include "CoreUObject/FunctionFrame.h"
#include "CoreUObject/ObjectFlags.h"

#include <atomic>
#include <tuple>

class UObject;
class UClass;
class UFunction;
class UPackage;
class UWorld;
class FObjectInitializer;
class FReferenceCollector;
class FArchive;
struct FLifetimeProperty;

namespace ReflectionPrivate
{
void SetObjectClass(UObject* Object, UClass* Class);

/** The function an event was last found as, for which class and name, while no class gained or lost functions. */
struct FEventFunctionCache
{
    const UClass* Class = nullptr;
    FName Name;
    uint32 Generation = 0;
    UFunction* Function = nullptr;
};
} // namespace ReflectionPrivate

/**
 * The base of every engine and game object. Objects are made with NewObject (or CreateDefaultSubobject inside a
 * constructor), belong to the object system and live while reachable from the root set through reflected
 * references; Destroy-style calls only mark them, and the garbage collector frees them.
 */
class UObject
{
public:
    using ThisClass = UObject;
    static UClass* StaticClass();

    /** Objects read their name, outer, class and flags from the initializer that NewObject set up. */
    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    virtual ~UObject();

    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    /** "/Script/Package.Object:SubObject" style path. */
    FString GetPathName() const;
    UObject* GetOuter() const { return OuterPrivate; }
    UClass* GetClass() const { return ClassPrivate; }
    /** The package at the top of the outer chain. */
    UPackage* GetOutermost() const;
    /** The nearest outer of class T, or null. */
    template <typename T>
    T* GetTypedOuter() const;

    bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }

    EObjectFlags GetFlags() const { return static_cast<EObjectFlags>(FlagsPrivate.load()); }
    bool HasAnyFlags(EObjectFlags Flags) const { return (FlagsPrivate.load() & Flags) != 0; }
    void SetFlags(EObjectFlags Flags)
    {
        const uint32 Old = FlagsPrivate.fetch_or(Flags);
        if ((Flags & RF_RootSet) != 0 && (Old & RF_RootSet) == 0)
        {
            ListAsRoot();
        }
    }
    void ClearFlags(EObjectFlags Flags) { FlagsPrivate.fetch_and(~static_cast<uint32>(Flags)); }

    /**
     * Keeps the object alive whatever references it, until RemoveFromRoot. Safe from any thread. The collector
     * starts from a list of the objects ever rooted (pruned of the ones no longer rooted at each collection), so it
     * need not look at every object to find them.
     */
    void AddToRoot() { SetFlags(RF_RootSet); }
    void RemoveFromRoot() { ClearFlags(RF_RootSet); }
    bool IsRooted() const { return HasAnyFlags(RF_RootSet); }

    /** Marks the object destroyed: weak pointers stop seeing it and the next collection frees it. */
    void MarkPendingKill();
    bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }

    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

    /** The world this object lives in, found through its outers; null outside a world. */
    virtual UWorld* GetWorld() const;

    /** Called once the constructor chain has finished. */
    virtual void PostInitProperties() {}
    /** Called when the collector is about to free the object (not reachable any more). */
    virtual void BeginDestroy() {}

    /**
     * Writes (saving archive) or reads (loading archive) the object's reflected properties, tagged by name (see
     * SerializeTaggedProperties). An override calls Super::Serialize first, then fixes up what it loaded.
     */
    virtual void Serialize(FArchive& Ar);

    /** Reports references that reflection does not see (native containers of objects). */
    virtual void AddReferencedObjects(FReferenceCollector& Collector);

    /** Replicated properties of the class, in registration order; engine entries first by convention. */
    virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const;

    /** The reflected function of that name, searched from the object's class up (content overrides first). */
    UFunction* FindFunction(FName Name) const;
    /** FindFunction that stops with a message when the function does not exist. */
    UFunction* FindFunctionChecked(FName Name) const;

    /**
     * Runs Function on this object with the parameters in Frame. A function without a body (a script event that
     * content does not implement) does nothing.
     */
    virtual void ProcessEvent(UFunction* Function, FFunctionFrame& Frame);

    /**
     * Calls the reflected function Name with Args, the way script and content do; checks that the argument
     * types match the declaration. Out parameters must be passed as non-const lvalues.
     */
    template <typename ReturnType = void, typename... ArgTypes>
    ReturnType CallFunctionByName(FName Name, ArgTypes&&... Args);

    /**
     * Runs a command line such as "AddItem Potion 3" on this object: the first word names the function (found by
     * FindFunction), each following word is read into the next parameter with its property's text import. Words
     * are separated by spaces; double quotes and parentheses keep a value together ("Bob Smith", (X=1,Y=2)). A
     * last FString parameter takes the rest of the line; missing trailing words leave their parameters at their
     * defaults and words beyond the parameters are ignored. Only functions with parameter records
     * (UFunction::HasParameterRecords) or without parameters can be run. False, with the reason in OutError and
     * nothing run, when there is no such function or a word does not read.
     */
    bool CallFunctionByNameWithArguments(const FString& Command, FString* OutError = nullptr);

    /** Raises the event declared by Declared (a script event or a native event) through the reflection. */
    template <typename ClassType, typename ReturnType, typename... ParamTypes, typename... ArgTypes>
    ReturnType RaiseEvent(ReturnType (ClassType::*Declared)(ParamTypes...), FName Name, ArgTypes&&... Args);
    template <typename ClassType, typename ReturnType, typename... ParamTypes, typename... ArgTypes>
    ReturnType RaiseEvent(ReturnType (ClassType::*Declared)(ParamTypes...) const, FName Name, ArgTypes&&... Args) const;

    /** Internal index in the object array; weak pointers use it with the serial number. */
    int32 GetUniqueID() const { return InternalIndex; }

protected:
    /** Makes a subobject of this object during construction; it is part of this object for its whole life. */
    template <typename T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);
    UObject* CreateDefaultSubobjectOfClass(UClass* Class, FName SubobjectName, bool bTransient);

private:
    friend class FObjectInitializer;
    friend class FUObjectArray;
    friend class UClass;
    friend class FGarbageCollector;
    friend void ReflectionPrivate::SetObjectClass(UObject* Object, UClass* Class);
    friend TArray<UObject*> GetObjectsWithOuter(const UObject* Outer);

    template <typename ReturnType, typename SignatureKey, typename StorageTuple, std::size_t... Indices>
    ReturnType InvokeWithStorage(UFunction* Function, StorageTuple& Storage, std::index_sequence<Indices...>);
    void CheckSignature(const UFunction* Function, const std::type_info& Signature) const;
    /** FindFunctionChecked, answered from Cache while it holds this class's lookup of Name. */
    UFunction* FindEventFunction(FName Name, ReflectionPrivate::FEventFunctionCache& Cache) const;

    void InitFromInitializer(const FObjectInitializer& ObjectInitializer);
    /** Puts the object in the object array's root list, unless it is there already. */
    void ListAsRoot();
    /** Takes the object out of the name index and its outer's inners; its outer must still be in memory. */
    void RemoveFromNameIndex();
    /** Gives the object's slot back: weak pointers to it read null from now on. */
    void ReleaseSlot();

    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
    UClass* ClassPrivate = nullptr;
    std::atomic<uint32> FlagsPrivate{RF_NoFlags};
    int32 InternalIndex = INDEX_NONE;
    /** Where the object stands in the object array's root list; written under that list's lock. */
    std::atomic<int32> RootListIndex{INDEX_NONE};
    bool bInNameIndex = false;
    /** The objects whose outer this is, newest first, linked through their NextInner and PrevInner. */
    UObject* FirstInner = nullptr;
    UObject* NextInner = nullptr;
    UObject* PrevInner = nullptr;
};

/** True for a live object: not null and not destroyed. */
inline bool IsValid(const UObject* Object)
{
    return Object != nullptr && !Object->IsPendingKill();
}

#include "CoreUObject/ObjectTemplates.inl"
