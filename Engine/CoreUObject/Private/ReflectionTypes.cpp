// The reflection's own record classes: fields, structures, classes, functions, script structures, enumerations.
#include "CoreUObject/Class.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/Field.h"
#include "CoreUObject/Function.h"
#include "CoreUObject/Interface.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/Struct.h"
#include "CoreUObject/UObjectGlobals.h"

IMPLEMENT_CLASS(UField, "/Script/CoreUObject")
IMPLEMENT_CLASS(UStruct, "/Script/CoreUObject")
IMPLEMENT_CLASS(UClass, "/Script/CoreUObject")
IMPLEMENT_CLASS(UFunction, "/Script/CoreUObject")
IMPLEMENT_CLASS(UScriptStruct, "/Script/CoreUObject")
IMPLEMENT_CLASS(UEnum, "/Script/CoreUObject")
IMPLEMENT_INTERFACE(UInterface, "/Script/CoreUObject")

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

void UStruct::CollectReferences(void* Container, FReferenceCollector& Collector) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        if (!Struct->bHasObjectReferences)
        {
            continue;
        }
        for (const std::unique_ptr<FProperty>& Property : Struct->Properties)
        {
            if (Property->ContainsObjectReference())
            {
                Property->CollectReferences(Property->ContainerPtrToValuePtr(Container), Collector);
            }
        }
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
