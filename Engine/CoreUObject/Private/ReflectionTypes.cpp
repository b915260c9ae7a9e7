// The reflection's own record classes: fields, structures, classes, functions, script structures, enumerations.
#include "CoreUObject/Class.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/Field.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Interface.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/Struct.h"
#include "CoreUObject/UObjectGlobals.h"

#include <atomic>

IMPLEMENT_CLASS(UField, "/Script/CoreUObject")
IMPLEMENT_CLASS(UStruct, "/Script/CoreUObject")
IMPLEMENT_CLASS(UClass, "/Script/CoreUObject")
IMPLEMENT_CLASS(UFunction, "/Script/CoreUObject")
IMPLEMENT_CLASS(UScriptStruct, "/Script/CoreUObject")
IMPLEMENT_CLASS(UEnum, "/Script/CoreUObject")
IMPLEMENT_INTERFACE(UInterface, "/Script/CoreUObject")

namespace
{
/** Counts changes to any type's properties or super type; a reference schema made before one is out of date. */
std::atomic<uint64> GReflectionGeneration{0};
} // namespace

/**
 * One place in an instance that holds references. Plain object pointers and arrays of them (the common cases)
 * are read directly; anything else (other containers, interfaces) is handed to its property.
 */
struct FReferenceSlot
{
    enum class EKind : uint8
    {
        Object,
        ObjectArray,
        Other,
    };
    int32 Offset = 0;
    EKind Kind = EKind::Object;
    const FProperty* Property = nullptr;
};

struct UStruct::FReferenceSchema
{
    uint64 Generation = 0;
    std::vector<FReferenceSlot> Slots;
};

namespace
{
void AppendReferenceSlots(const UStruct* Struct, int32 BaseOffset, std::vector<FReferenceSlot>& Slots);

/**
 * Whether values of Property can hold references, looking into structures: a structure property says it may
 * whatever the structure holds, so an array of plain structures would be walked for nothing.
 */
bool MayHoldReferences(const FProperty& Property)
{
    if (!Property.ContainsObjectReference())
    {
        return false;
    }
    if (const auto* StructProperty = dynamic_cast<const FStructProperty*>(&Property))
    {
        std::vector<FReferenceSlot> Slots;
        AppendReferenceSlots(StructProperty->GetStruct(), 0, Slots);
        return !Slots.empty();
    }
    if (const auto* ArrayProperty = dynamic_cast<const FArrayProperty*>(&Property))
    {
        return MayHoldReferences(*ArrayProperty->GetInner());
    }
    if (const auto* MapProperty = dynamic_cast<const FMapProperty*>(&Property))
    {
        return MayHoldReferences(*MapProperty->GetKeyProperty()) || MayHoldReferences(*MapProperty->GetValueProperty());
    }
    return true;
}

/** Appends the references of Struct (super types first) at BaseOffset; structures held by value are inlined. */
void AppendReferenceSlots(const UStruct* Struct, int32 BaseOffset, std::vector<FReferenceSlot>& Slots)
{
    if (const UStruct* Super = Struct->GetSuperStruct())
    {
        AppendReferenceSlots(Super, BaseOffset, Slots);
    }
    for (const std::unique_ptr<FProperty>& Property : Struct->GetOwnProperties())
    {
        if (!MayHoldReferences(*Property))
        {
            continue;
        }
        const int32 Offset = BaseOffset + Property->GetOffset();
        const auto* ArrayProperty = dynamic_cast<const FArrayProperty*>(Property.get());
        if (dynamic_cast<const FObjectProperty*>(Property.get()))
        {
            Slots.push_back(FReferenceSlot{Offset, FReferenceSlot::EKind::Object, Property.get()});
        }
        else if (const auto* StructProperty = dynamic_cast<const FStructProperty*>(Property.get()))
        {
            AppendReferenceSlots(StructProperty->GetStruct(), Offset, Slots);
        }
        else if (ArrayProperty && dynamic_cast<const FObjectProperty*>(ArrayProperty->GetInner()))
        {
            Slots.push_back(FReferenceSlot{Offset, FReferenceSlot::EKind::ObjectArray, Property.get()});
        }
        else
        {
            Slots.push_back(FReferenceSlot{Offset, FReferenceSlot::EKind::Other, Property.get()});
        }
    }
}
} // namespace

void UStruct::SetSuperStruct(UStruct* InSuper)
{
    SuperStruct = InSuper;
    GReflectionGeneration.fetch_add(1, std::memory_order_relaxed);
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        if (Struct == SomeBase)
        {
            return true;
        }
    }
    return false;
}

FProperty& UStruct::AddProperty(std::unique_ptr<FProperty> Property)
{
    checkf(FindPropertyByName(Property->GetFName()) == nullptr, "%s reflects the property %s twice", *GetName(),
           *Property->GetName());
    Property->SetOwnerStruct(this);
    bHasObjectReferences = bHasObjectReferences || Property->ContainsObjectReference();
    Properties.push_back(std::move(Property));
    GReflectionGeneration.fetch_add(1, std::memory_order_relaxed);
    return *Properties.back();
}

void UStruct::ForEachProperty(const std::function<void(FProperty&)>& Visit) const
{
    if (SuperStruct)
    {
        SuperStruct->ForEachProperty(Visit);
    }
    for (const std::unique_ptr<FProperty>& Property : Properties)
    {
        Visit(*Property);
    }
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        for (const std::unique_ptr<FProperty>& Property : Struct->Properties)
        {
            if (Property->GetFName() == Name)
            {
                return Property.get();
            }
        }
    }
    return nullptr;
}

const UStruct::FReferenceSchema& UStruct::GetReferenceSchema() const
{
    const uint64 Generation = GReflectionGeneration.load(std::memory_order_relaxed);
    if (!ReferenceSchema || ReferenceSchema->Generation != Generation)
    {
        auto Schema = std::make_shared<FReferenceSchema>();
        Schema->Generation = Generation;
        AppendReferenceSlots(this, 0, Schema->Slots);
        ReferenceSchema = std::move(Schema);
    }
    return *ReferenceSchema;
}

void UStruct::CollectReferences(void* Container, FReferenceCollector& Collector) const
{
    uint8* const Base = static_cast<uint8*>(Container);
    for (const FReferenceSlot& Slot : GetReferenceSchema().Slots)
    {
        if (Slot.Kind == FReferenceSlot::EKind::Object)
        {
            Collector.AddReferencedObject(*reinterpret_cast<UObject**>(Base + Slot.Offset));
        }
        else
        {
            Slot.Property->CollectReferences(Base + Slot.Offset, Collector);
        }
    }
}

void UStruct::CollectObjectReferences(UObject* Object, FReferenceCollector& Collector) const
{
    uint8* const Base = reinterpret_cast<uint8*>(Object);
    for (const FReferenceSlot& Slot : GetReferenceSchema().Slots)
    {
        void* const Value = Base + Slot.Offset;
        switch (Slot.Kind)
        {
        case FReferenceSlot::EKind::Object:
            // Objects stay where they are while the collector marks, so the reference can wait to be looked at.
            Collector.AddReferencedObjectLater(static_cast<UObject**>(Value));
            break;
        case FReferenceSlot::EKind::ObjectArray:
        {
            // The elements stay where they are too, so each waits its turn like a member reference.
            const auto* Array = static_cast<const FArrayProperty*>(Slot.Property);
            const int32 Count = Array->Num(Value);
            for (int32 Index = 0; Index < Count; ++Index)
            {
                Collector.AddReferencedObjectLater(static_cast<UObject**>(Array->GetElementPtr(Value, Index)));
            }
            break;
        }
        case FReferenceSlot::EKind::Other:
            Slot.Property->CollectReferences(Value, Collector);
            break;
        }
    }
}

bool UStruct::HasReferenceSlots() const
{
    return !GetReferenceSchema().Slots.empty();
}

void UStruct::PrefetchObjectReferences(const UObject* Object) const
{
    const uint8* const Base = reinterpret_cast<const uint8*>(Object);
    for (const FReferenceSlot& Slot : GetReferenceSchema().Slots)
    {
        __builtin_prefetch(Base + Slot.Offset);
    }
}

UObject* UClass::GetDefaultObject() const
{
    if (!ClassDefaultObject && ClassConstructor)
    {
        UClass* Self = const_cast<UClass*>(this);
        ClassDefaultObject = StaticConstructObject(Self, GetOuter(), FName("Default__" + GetName()),
                                                   RF_ClassDefaultObject | RF_Public | RF_ArchetypeObject);
        ClassDefaultObject->AddToRoot();
    }
    return ClassDefaultObject;
}

bool UClass::CanBeWithin(const UObject* Outer) const
{
    return !ClassWithin || (Outer && Outer->IsA(ClassWithin));
}

std::atomic<uint32> UClass::FunctionGeneration{1};

UClass::~UClass()
{
    FunctionGeneration.fetch_add(1, std::memory_order_relaxed);
}

void UClass::AddFunction(UFunction* Function)
{
    FunctionGeneration.fetch_add(1, std::memory_order_relaxed);
    checkf(!FunctionMap.Contains(Function->GetFName()), "%s registers the function %s twice", *GetName(),
           *Function->GetName());
    Functions.Add(Function);
    FunctionMap.Add(Function->GetFName(), Function);
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
    for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
    {
        if (UFunction* const* Found = Class->FunctionMap.Find(Name))
        {
            return *Found;
        }
    }
    return nullptr;
}

UFunction* UClass::FindFunctionByDeclaration(const std::string& Key) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        for (UFunction* Function : Class->Functions)
        {
            if (Function->GetDeclarationKey() == Key)
            {
                return Function;
            }
        }
    }
    return nullptr;
}

bool UClass::ImplementsInterface(const UClass* InterfaceClass) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        if (Class->Interfaces.ContainsByPredicate([InterfaceClass](const FImplementedInterface& I)
                                                  { return I.Class->IsChildOf(InterfaceClass); }))
        {
            return true;
        }
    }
    return false;
}

void* UClass::GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        for (const FImplementedInterface& Interface : Class->Interfaces)
        {
            if (Interface.Class->IsChildOf(InterfaceClass))
            {
                return Interface.GetInterfaceAddress(Object);
            }
        }
    }
    return nullptr;
}

void UFunction::Invoke(UObject* Context, FFunctionFrame& Frame) const
{
    if (NativeBody)
    {
        NativeBody(Context, Frame);
    }
}

uint32 UScriptStruct::GetStructTypeHash(const void* Value) const
{
    checkf(Ops.Hash != nullptr, "%s declares no GetTypeHash; give it one to use it as a key", *GetName());
    return Ops.Hash(Value);
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
    if (Ops.Equals)
    {
        return Ops.Equals(A, B);
    }
    bool bIdentical = true;
    ForEachProperty(
        [&](FProperty& Property)
        {
            bIdentical = bIdentical &&
                         Property.Identical(Property.ContainerPtrToValuePtr(A), Property.ContainerPtrToValuePtr(B));
        });
    return bIdentical;
}

FName UEnum::GetNameByValue(int64 Value) const
{
    const auto* Found =
        Enumerators.FindByPredicate([Value](const TPair<FName, int64>& Entry) { return Entry.Value == Value; });
    return Found ? Found->Key : FName();
}

int64 UEnum::GetValueByName(FName Name) const
{
    const FString Short = Name.ToString();
    for (const TPair<FName, int64>& Entry : Enumerators)
    {
        FString EntryShort;
        if (Entry.Key == Name || (Entry.Key.ToString().Split("::", nullptr, &EntryShort) && EntryShort == Short))
        {
            return Entry.Value;
        }
    }
    return INDEX_NONE;
}
