#include "CoreUObject/Object.h"

#include "CoreUObject/Casts.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/ObjectInitializer.h"
#include "CoreUObject/Package.h"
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
FString Demangle(const char* Mangled)
{
    int Status = 0;
    std::unique_ptr<char, void (*)(void*)> Text(abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), std::free);
    return Status == 0 && Text ? FString(Text.get()) : FString(Mangled);
}
} // namespace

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
    const_cast<FObjectInitializer&>(ObjectInitializer).Obj = this;
    InternalIndex = FUObjectArray::Get().Allocate(this);
    FObjectNameIndex::Get().Add(this);
    bInNameIndex = true;
    if (OuterPrivate)
    {
        NextInner = OuterPrivate->FirstInner;
        if (NextInner)
        {
            NextInner->PrevInner = this;
        }
        OuterPrivate->FirstInner = this;
    }
    GarbageCollectionPrivate::OnObjectCreated(this);
}

UObject* UObject::CreateDefaultSubobjectOfClass(UClass* Class, FName SubobjectName, bool bTransient)
{
    const EObjectFlags Flags = RF_DefaultSubObject | (IsTemplate() ? RF_ArchetypeObject : RF_NoFlags) |
                               (bTransient ? RF_Transient : RF_NoFlags);
    return StaticConstructObject(Class, this, SubobjectName, Flags);
}

UObject::~UObject()
{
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

void UObject::ReleaseSlot()
{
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
    return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::MarkPendingKill()
{
    SetFlags(RF_PendingKill);
}

UWorld* UObject::GetWorld() const
{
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
