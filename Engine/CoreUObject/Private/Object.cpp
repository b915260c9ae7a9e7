/*
 * Implements the life of an object and its calls through reflection. Construction copies the
 * identity from an FObjectInitializer, then takes a slot, enters the name index and links the
 * object into its outer's list of inner objects; teardown undoes this in two steps that the
 * garbage collector can also run separately. Function calls look up a UFunction by name and reach
 * it through ProcessEvent, with an FFunctionFrame carrying the arguments.
 */
#include "CoreUObject/Object.h"

#include "CoreUObject/Casts.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/Replication.h"
#include "CoreUObject/TaggedPropertySerialization.h"
#include "CoreUObject/UObjectArray.h"
#include "CoreUObject/UObjectGlobals.h"
#include "GarbageCollectionInternal.h"
#include "ObjectNameIndex.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

IMPLEMENT_CLASS(UObject, "/Script/CoreUObject")

namespace
{
// __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling fails,
// the mangled name is returned unchanged.
FString Demangle(const char* Mangled)
{
    int Status = 0;
    std::unique_ptr<char, void (*)(void*)> Text(abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), std::free);
    return Status == 0 && Text ? FString(Text.get()) : FString(Mangled);
}
} // namespace

// Lets a class without an initializer parameter construct normally: it picks up the innermost
// initializer active on this thread.
UObject::UObject()
{
    InitFromInitializer(FObjectInitializer::Get());
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
    InitFromInitializer(ObjectInitializer);
}

void UObject::InitFromInitializer(const FObjectInitializer& ObjectInitializer)
{
    checkf(ObjectInitializer.Obj == nullptr, "%s",
           "one initializer constructed two objects; make each object with its own NewObject call");
    NamePrivate = ObjectInitializer.Name;
    OuterPrivate = ObjectInitializer.Outer;
    ClassPrivate = ObjectInitializer.Class;
    FlagsPrivate.store(ObjectInitializer.Flags);
    // Marks the initializer as used, which is what the check above tests for a second object.
    const_cast<FObjectInitializer&>(ObjectInitializer).Obj = this;
    // The slot comes before the name index because the index's keys read slots of outers, and this
    // object may become an outer itself.
    InternalIndex = FUObjectArray::Get().Allocate(this);
    if ((ObjectInitializer.Flags & RF_RootSet) != 0)
    {
        ListAsRoot();
    }
    FObjectNameIndex::Get().Add(this);
    bInNameIndex = true;
    if (OuterPrivate)
    {
        // New objects go to the front, so the list runs from newest to oldest.
        NextInner = OuterPrivate->FirstInner;
        if (NextInner)
        {
            NextInner->PrevInner = this;
        }
        OuterPrivate->FirstInner = this;
    }
    // Comes last because a running collection may mark the object here, and marking reads its slot
    // index, outer and class.
    GarbageCollectionPrivate::OnObjectCreated(this);
}

UObject* UObject::CreateDefaultSubobjectOfClass(UClass* Class, FName SubobjectName, bool bTransient)
{
    // Subobjects of a template are flagged as archetypes themselves.
    const EObjectFlags Flags = RF_DefaultSubObject | (IsTemplate() ? RF_ArchetypeObject : RF_NoFlags) |
                               (bTransient ? RF_Transient : RF_NoFlags);
    return StaticConstructObject(Class, this, SubobjectName, Flags);
}

UObject::~UObject()
{
    // Both steps do nothing if the collector has already run them, so they are never undone twice.
    RemoveFromNameIndex();
    ReleaseSlot();
}

void UObject::RemoveFromNameIndex()
{
    if (bInNameIndex)
    {
        FObjectNameIndex::Get().Remove(this);
        bInNameIndex = false;
        if (PrevInner)
        {
            PrevInner->NextInner = NextInner;
        }
        else if (OuterPrivate)
        {
            // With no previous sibling this object is the head of the list, so the outer has to
            // point at the next one.
            OuterPrivate->FirstInner = NextInner;
        }
        if (NextInner)
        {
            NextInner->PrevInner = PrevInner;
        }
        PrevInner = nullptr;
        NextInner = nullptr;
    }
}

void UObject::ListAsRoot()
{
    FUObjectArray::Get().AddRoot(this);
}

void UObject::ReleaseSlot()
{
    // The object leaves the root list while it still holds its slot.
    if (RootListIndex.load(std::memory_order_relaxed) != INDEX_NONE)
    {
        FUObjectArray::Get().RemoveRoot(this);
    }
    if (InternalIndex != INDEX_NONE)
    {
        FUObjectArray::Get().Free(InternalIndex);
        InternalIndex = INDEX_NONE;
    }
}

FString UObject::GetPathName() const
{
    if (!OuterPrivate)
    {
        return GetName();
    }
    // The separator depends on depth: ':' only where the outer sits directly in a top-level
    // object, '.' elsewhere. A package /Game/Map holding World, which holds Level, which holds
    // Door, gives /Game/Map.World:Level.Door.
    const bool bOuterIsTopLevel = OuterPrivate->GetOuter() == nullptr;
    const bool bOuterInPackage = !bOuterIsTopLevel && OuterPrivate->GetOuter()->GetOuter() == nullptr;
    return OuterPrivate->GetPathName() + (bOuterIsTopLevel ? "." : (bOuterInPackage ? ":" : ".")) + GetName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter())
    {
        Top = Top->GetOuter();
    }
    // The cast is unchecked: the result is a usable package only if the outer chain ends in one.
    return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
    // False while no class is set, as for reflection objects made before their class record
    // exists.
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::MarkPendingKill()
{
    // Only sets the flag. References passed to AddReferencedObject are nulled by the next
    // collection, and the memory stays until the object is found unreachable.
    SetFlags(RF_PendingKill);
}

UWorld* UObject::GetWorld() const
{
    // Climbs the outer chain until an override answers or the chain ends.
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

void UObject::AddReferencedObjects(FReferenceCollector&) {}

void UObject::Serialize(FArchive& Ar)
{
    SerializeTaggedProperties(Ar, GetClass(), this);
}

void UObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>&) const {}

UFunction* UObject::FindFunction(FName Name) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName Name) const
{
    UFunction* Function = FindFunction(Name);
    checkf(Function != nullptr, "%s has no reflected function %s; register it in BindReflection of its class",
           *GetName(), *Name.ToString());
    return Function;
}

UFunction* UObject::FindEventFunction(FName Name, ReflectionPrivate::FEventFunctionCache& Cache) const
{
    const uint32 Generation = UClass::GetFunctionGeneration();
    // A hit needs the same class, name and function generation, so one cache can serve objects of
    // different classes, and a changed generation forces a new lookup.
    if (Cache.Class != ClassPrivate || Cache.Name != Name || Cache.Generation != Generation || !Cache.Function)
    {
        Cache.Function = FindFunctionChecked(Name);
        Cache.Class = ClassPrivate;
        Cache.Name = Name;
        Cache.Generation = Generation;
    }
    return Cache.Function;
}

void UObject::ProcessEvent(UFunction* Function, FFunctionFrame& Frame)
{
    checkf(Function != nullptr, "%s", "ProcessEvent needs a function; look it up with FindFunction first");
    Function->Invoke(this, Frame);
}

void UObject::CheckSignature(const UFunction* Function, const std::type_info& Signature) const
{
    checkf(Function->GetSignature() == Signature,
           "%s called with arguments %s that do not match its declaration %s; pass the declared types",
           *Function->GetName(), *Demangle(Signature.name()), *Demangle(Function->GetSignature().name()));
}

namespace
{
/** The next word of Line from Cursor on: spaces end it, except inside double quotes or parentheses. */
FString NextCommandWord(const std::string& Line, std::size_t& Cursor)
{
    // Quotes and parentheses stay in the word: Move (X=1, Y=2) "a b" splits into Move, (X=1, Y=2)
    // and "a b".
    while (Cursor < Line.size() && Line[Cursor] == ' ')
    {
        ++Cursor;
    }
    std::string Word;
    int32 Depth = 0;
    bool bQuoted = false;
    for (; Cursor < Line.size(); ++Cursor)
    {
        const char Character = Line[Cursor];
        if (Character == ' ' && Depth == 0 && !bQuoted)
        {
            break;
        }
        // Updated before the depth, so that parentheses inside quotes are not counted.
        bQuoted = Character == '"' ? !bQuoted : bQuoted;
        Depth += !bQuoted && Character == '(' ? 1 : (!bQuoted && Character == ')' ? -1 : 0);
        Word += Character;
    }
    return FString(Word);
}

FString RestOfLine(const std::string& Line, std::size_t Cursor)
{
    return Cursor < Line.size() ? FString(Line.substr(Cursor)).TrimStartAndEnd() : FString();
}
} // namespace

bool UObject::CallFunctionByNameWithArguments(const FString& Command, FString* OutError)
{
    auto Fail = [OutError](const FString& Reason)
    {
        if (OutError)
        {
            *OutError = Reason;
        }
        return false;
    };
    // Tabs become spaces because the word splitter ends words at spaces only.
    const std::string Line = Command.TrimStartAndEnd().Replace("\t", " ").ToStdString();
    std::size_t Cursor = 0;
    const FString Name = NextCommandWord(Line, Cursor);
    UFunction* Function = Name.IsEmpty() ? nullptr : FindFunction(FName(Name));
    if (!Function)
    {
        return Fail(FString::Printf("%s has no function %s", *GetName(), *Name));
    }
    // Any text after the name is ignored here.
    if (Function->NumParms() == 0)
    {
        FFunctionFrame Frame;
        ProcessEvent(Function, Frame);
        return true;
    }
    if (!Function->HasParameterRecords())
    {
        return Fail(FString::Printf("%s cannot be called from text: a parameter has no text form", *Name));
    }
    // Owns the storage of the parameter values, so it has to live until ProcessEvent returns.
    const std::shared_ptr<void> Block = Function->MakeParameterBlock();
    TArray<void*> Addresses;
    const std::vector<std::unique_ptr<FProperty>>& Parameters = Function->GetOwnProperties();
    for (std::size_t Index = 0; Index < Parameters.size(); ++Index)
    {
        const FProperty& Parameter = *Parameters[Index];
        void* Address = Parameter.ContainerPtrToValuePtr<void>(Block.get());
        Addresses.Add(Address);
        const bool bLast = Index + 1 == Parameters.size();
        // A string in last place takes the rest of the line, spaces included: Say hello big world
        // passes "hello big world" without quotes.
        const FString Word = bLast && dynamic_cast<const FStrProperty*>(&Parameter) ? RestOfLine(Line, Cursor)
                                                                                    : NextCommandWord(Line, Cursor);
        // An argument missing from the line is not an error; its parameter keeps the value the
        // block was made with.
        if (!Word.IsEmpty() && !Parameter.ImportText(Word, Address))
        {
            return Fail(FString::Printf("%s: %s is not a value of %s (%s)", *Name, *Word, *Parameter.GetName(),
                                        *Parameter.GetCPPType()));
        }
    }
    FFunctionFrame Frame;
    // Taken after the loop, since adding addresses may move the array's storage.
    Frame.Params = Addresses.GetData();
    Frame.NumParams = Addresses.Num();
    ProcessEvent(Function, Frame);
    return true;
}
