#include "CoreUObject/TaggedPropertySerialization.h"

#include "Core/Archive.h"
#include "Core/Map.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Struct.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
const FString EndOfProperties = "None";

bool IsStoredKind(const FProperty& Property)
{
    if (dynamic_cast<const FBoolProperty*>(&Property) || dynamic_cast<const FByteProperty*>(&Property) ||
        dynamic_cast<const FIntProperty*>(&Property) || dynamic_cast<const FInt64Property*>(&Property) ||
        dynamic_cast<const FFloatProperty*>(&Property) || dynamic_cast<const FDoubleProperty*>(&Property) ||
        dynamic_cast<const FNameProperty*>(&Property) || dynamic_cast<const FStrProperty*>(&Property) ||
        dynamic_cast<const FTextProperty*>(&Property) || dynamic_cast<const FEnumProperty*>(&Property) ||
        dynamic_cast<const FStructProperty*>(&Property))
    {
        return true;
    }
    if (const auto* Array = dynamic_cast<const FArrayProperty*>(&Property))
    {
        return IsStoredKind(*Array->GetInner());
    }
    if (const auto* Map = dynamic_cast<const FMapProperty*>(&Property))
    {
        return IsStoredKind(*Map->GetKeyProperty()) && IsStoredKind(*Map->GetValueProperty());
    }
    return false;
}

template <typename PropertyType>
bool SerializeNative(FArchive& Ar, const FProperty& Property, void* Value)
{
    if (const auto* Typed = dynamic_cast<const PropertyType*>(&Property))
    {
        Ar << Typed->GetValue(Value);
        return true;
    }
    return false;
}

void SerializeValue(FArchive& Ar, const FProperty& Property, void* Value);

void SerializeText(FArchive& Ar, const FTextProperty& Property, void* Value)
{
    FString Display = Ar.IsSaving() ? Property.GetValue(Value).ToString() : FString();
    Ar << Display;
    if (Ar.IsLoading())
    {
        Property.GetValue(Value) = FText::FromString(Display);
    }
}

void SerializeEnum(FArchive& Ar, const FEnumProperty& Property, void* Value)
{
    const UEnum* Enum = Property.GetEnum();
    int64 Number = Ar.IsSaving() ? Property.GetSignedIntValue(Value) : 0;
    FName Enumerator = Ar.IsSaving() && Enum ? Enum->GetNameByValue(Number) : FName();
    Ar << Enumerator << Number;
    if (Ar.IsLoading())
    {
        const int64 ByName = Enum && !Enumerator.IsNone() ? Enum->GetValueByName(Enumerator) : INDEX_NONE;
        Property.SetIntValue(Value, ByName != INDEX_NONE ? ByName : Number);
    }
}

/** A count read from the stream is bad when it is negative or could not fit in what is left (every element takes a byte
 * at least). */
bool ReadCountIsSound(FArchive& Ar, int32 Count)
{
    if (Count < 0 || Count > Ar.TotalSize() - Ar.Tell())
    {
        Ar.SetError();
    }
    return !Ar.IsError();
}

void SerializeArray(FArchive& Ar, const FArrayProperty& Property, void* Value)
{
    int32 Count = Ar.IsSaving() ? Property.Num(Value) : 0;
    Ar << Count;
    if (Ar.IsLoading())
    {
        Property.Empty(Value);
        if (!ReadCountIsSound(Ar, Count))
        {
            return;
        }
    }
    for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        const int32 Element = Ar.IsLoading() ? Property.AddDefaulted(Value) : Index;
        SerializeValue(Ar, *Property.GetInner(), Property.GetElementPtr(Value, Element));
    }
}

struct FMapPairContext
{
    FArchive* Ar;
    const FMapProperty* Map;
};

void SerializePair(void* Key, void* Value, void* RawContext)
{
    const FMapPairContext& Context = *static_cast<FMapPairContext*>(RawContext);
    SerializeValue(*Context.Ar, *Context.Map->GetKeyProperty(), Key);
    SerializeValue(*Context.Ar, *Context.Map->GetValueProperty(), Value);
}

void SerializeMap(FArchive& Ar, const FMapProperty& Property, void* Value)
{
    FMapPairContext Context{&Ar, &Property};
    int32 Count = Ar.IsSaving() ? Property.Num(Value) : 0;
    Ar << Count;
    if (Ar.IsSaving())
    {
        Property.ForEachPair(Value, &SerializePair, &Context);
        return;
    }
    Property.Empty(Value);
    if (!ReadCountIsSound(Ar, Count))
    {
        return;
    }
    for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        Property.AddPair(Value, &SerializePair, &Context);
    }
}

void SerializeValue(FArchive& Ar, const FProperty& Property, void* Value)
{
    if (SerializeNative<FBoolProperty>(Ar, Property, Value) || SerializeNative<FByteProperty>(Ar, Property, Value) ||
        SerializeNative<FIntProperty>(Ar, Property, Value) || SerializeNative<FInt64Property>(Ar, Property, Value) ||
        SerializeNative<FFloatProperty>(Ar, Property, Value) || SerializeNative<FDoubleProperty>(Ar, Property, Value) ||
        SerializeNative<FNameProperty>(Ar, Property, Value) || SerializeNative<FStrProperty>(Ar, Property, Value))
    {
        return;
    }
    if (const auto* Text = dynamic_cast<const FTextProperty*>(&Property))
    {
        SerializeText(Ar, *Text, Value);
    }
    else if (const auto* Enum = dynamic_cast<const FEnumProperty*>(&Property))
    {
        SerializeEnum(Ar, *Enum, Value);
    }
    else if (const auto* Struct = dynamic_cast<const FStructProperty*>(&Property))
    {
        SerializeTaggedProperties(Ar, Struct->GetStruct(), Value);
    }
    else if (const auto* Array = dynamic_cast<const FArrayProperty*>(&Property))
    {
        SerializeArray(Ar, *Array, Value);
    }
    else if (const auto* Map = dynamic_cast<const FMapProperty*>(&Property))
    {
        SerializeMap(Ar, *Map, Value);
    }
}

bool IsWritten(const FProperty& Property)
{
    return !Property.HasAnyPropertyFlags(EPropertyFlags::Transient | EPropertyFlags::Deprecated) &&
           IsStoredKind(Property);
}

/** What a stored value is, resolved once per property when writing rather than cast again for every value. */
enum class EStoredKind : uint8
{
    Bool,
    Byte,
    Int,
    Int64,
    Float,
    Double,
    Name,
    Str,
    Text,
    Enum,
    Struct,
    Array,
    Map,
};

EStoredKind KindOf(const FProperty& Property)
{
    if (dynamic_cast<const FBoolProperty*>(&Property))
    {
        return EStoredKind::Bool;
    }
    if (dynamic_cast<const FByteProperty*>(&Property))
    {
        return EStoredKind::Byte;
    }
    if (dynamic_cast<const FIntProperty*>(&Property))
    {
        return EStoredKind::Int;
    }
    if (dynamic_cast<const FInt64Property*>(&Property))
    {
        return EStoredKind::Int64;
    }
    if (dynamic_cast<const FFloatProperty*>(&Property))
    {
        return EStoredKind::Float;
    }
    if (dynamic_cast<const FDoubleProperty*>(&Property))
    {
        return EStoredKind::Double;
    }
    if (dynamic_cast<const FNameProperty*>(&Property))
    {
        return EStoredKind::Name;
    }
    if (dynamic_cast<const FStrProperty*>(&Property))
    {
        return EStoredKind::Str;
    }
    if (dynamic_cast<const FTextProperty*>(&Property))
    {
        return EStoredKind::Text;
    }
    if (dynamic_cast<const FEnumProperty*>(&Property))
    {
        return EStoredKind::Enum;
    }
    if (dynamic_cast<const FStructProperty*>(&Property))
    {
        return EStoredKind::Struct;
    }
    return dynamic_cast<const FArrayProperty*>(&Property) ? EStoredKind::Array : EStoredKind::Map;
}

struct FStructPlan;

/** How to write one stored value: its kind, and the plans of its elements, keys, values or fields. */
struct FValuePlan
{
    const FProperty* Property = nullptr;
    EStoredKind Kind = EStoredKind::Bool;
    const FStructPlan* Struct = nullptr;
    std::unique_ptr<FValuePlan> Inner;
    std::unique_ptr<FValuePlan> Key;
};

/** A written property: its tag's name and type, already in their stored form, and how to write its value. */
struct FFieldPlan
{
    TArray<uint8> NameAndType;
    FValuePlan Value;
};

struct FStructPlan
{
    std::vector<FFieldPlan> Fields;
};

/** Strings in the form a saving archive writes them. */
TArray<uint8> StoredStrings(std::initializer_list<FString> Strings)
{
    TArray<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    for (FString String : Strings)
    {
        Writer << String;
    }
    return Bytes;
}

/**
 * Writes tagged properties with the plan of each type made once per call: a map of ten thousand structures
 * resolves its value type's fields, their kinds and their tags once, not ten thousand times.
 */
class FTaggedPropertyWriter
{
public:
    explicit FTaggedPropertyWriter(FArchive& InAr)
        : Ar(InAr)
        , EndTag(StoredStrings({EndOfProperties}))
    {
    }

    void WriteStruct(const UStruct* Struct, void* Data) { WriteFields(PlanFor(Struct), Data); }

private:
    const FStructPlan& PlanFor(const UStruct* Struct)
    {
        std::unique_ptr<FStructPlan>& Plan = Plans[Struct];
        if (!Plan)
        {
            Plan = std::make_unique<FStructPlan>();
            FStructPlan* Building = Plan.get();
            Struct->ForEachProperty(
                [this, Building](FProperty& Property)
                {
                    if (IsWritten(Property))
                    {
                        FFieldPlan Field;
                        Field.NameAndType = StoredStrings({Property.GetName(), Property.GetCPPType()});
                        Field.Value = PlanValue(Property);
                        Building->Fields.push_back(std::move(Field));
                    }
                });
        }
        return *Plan;
    }

    FValuePlan PlanValue(const FProperty& Property)
    {
        FValuePlan Plan;
        Plan.Property = &Property;
        Plan.Kind = KindOf(Property);
        if (Plan.Kind == EStoredKind::Struct)
        {
            Plan.Struct = &PlanFor(static_cast<const FStructProperty&>(Property).GetStruct());
        }
        else if (Plan.Kind == EStoredKind::Array)
        {
            Plan.Inner =
                std::make_unique<FValuePlan>(PlanValue(*static_cast<const FArrayProperty&>(Property).GetInner()));
        }
        else if (Plan.Kind == EStoredKind::Map)
        {
            const auto& Map = static_cast<const FMapProperty&>(Property);
            Plan.Key = std::make_unique<FValuePlan>(PlanValue(*Map.GetKeyProperty()));
            Plan.Inner = std::make_unique<FValuePlan>(PlanValue(*Map.GetValueProperty()));
        }
        return Plan;
    }

    void WriteFields(const FStructPlan& Plan, void* Data)
    {
        for (const FFieldPlan& Field : Plan.Fields)
        {
            Ar.Serialize(const_cast<uint8*>(Field.NameAndType.GetData()), Field.NameAndType.Num());
            const int64 SizePosition = Ar.Tell();
            int32 Size = 0;
            Ar << Size;
            const int64 ValueStart = Ar.Tell();
            WriteValue(Field.Value, Field.Value.Property->ContainerPtrToValuePtr(Data));
            const int64 ValueEnd = Ar.Tell();
            Size = static_cast<int32>(ValueEnd - ValueStart);
            Ar.Seek(SizePosition);
            Ar << Size;
            Ar.Seek(ValueEnd);
        }
        Ar.Serialize(EndTag.GetData(), EndTag.Num());
    }

    template <typename PropertyType>
    void WriteNative(const FValuePlan& Plan, void* Value)
    {
        Ar << static_cast<const PropertyType*>(Plan.Property)->GetValue(Value);
    }

    void WriteValue(const FValuePlan& Plan, void* Value)
    {
        switch (Plan.Kind)
        {
        case EStoredKind::Bool:
            return WriteNative<FBoolProperty>(Plan, Value);
        case EStoredKind::Byte:
            return WriteNative<FByteProperty>(Plan, Value);
        case EStoredKind::Int:
            return WriteNative<FIntProperty>(Plan, Value);
        case EStoredKind::Int64:
            return WriteNative<FInt64Property>(Plan, Value);
        case EStoredKind::Float:
            return WriteNative<FFloatProperty>(Plan, Value);
        case EStoredKind::Double:
            return WriteNative<FDoubleProperty>(Plan, Value);
        case EStoredKind::Name:
            return WriteNative<FNameProperty>(Plan, Value);
        case EStoredKind::Str:
            return WriteNative<FStrProperty>(Plan, Value);
        case EStoredKind::Text:
            return SerializeText(Ar, static_cast<const FTextProperty&>(*Plan.Property), Value);
        case EStoredKind::Enum:
            return SerializeEnum(Ar, static_cast<const FEnumProperty&>(*Plan.Property), Value);
        case EStoredKind::Struct:
            return WriteFields(*Plan.Struct, Value);
        case EStoredKind::Array:
            return WriteArray(Plan, Value);
        case EStoredKind::Map:
            return WriteMap(Plan, Value);
        }
    }

    void WriteArray(const FValuePlan& Plan, void* Value)
    {
        const auto& Array = static_cast<const FArrayProperty&>(*Plan.Property);
        int32 Count = Array.Num(Value);
        Ar << Count;
        for (int32 Index = 0; Index < Count; ++Index)
        {
            WriteValue(*Plan.Inner, Array.GetElementPtr(Value, Index));
        }
    }

    struct FPairContext
    {
        FTaggedPropertyWriter* Writer;
        const FValuePlan* Plan;
    };

    static void WritePair(void* Key, void* Value, void* RawContext)
    {
        const FPairContext& Context = *static_cast<FPairContext*>(RawContext);
        Context.Writer->WriteValue(*Context.Plan->Key, Key);
        Context.Writer->WriteValue(*Context.Plan->Inner, Value);
    }

    void WriteMap(const FValuePlan& Plan, void* Value)
    {
        const auto& Map = static_cast<const FMapProperty&>(*Plan.Property);
        int32 Count = Map.Num(Value);
        Ar << Count;
        FPairContext Context{this, &Plan};
        Map.ForEachPair(Value, &WritePair, &Context);
    }

    FArchive& Ar;
    TArray<uint8> EndTag;
    std::unordered_map<const UStruct*, std::unique_ptr<FStructPlan>> Plans;
};

/** The property a stored tag fills, or null when the tag is to be skipped. */
FProperty* FindTaggedProperty(const UStruct* Struct, const FString& Name, const FString& Type)
{
    FProperty* Property = Struct->FindPropertyByName(FName(Name));
    if (!Property || Property->HasAnyPropertyFlags(EPropertyFlags::Transient) || !IsStoredKind(*Property) ||
        !Property->GetCPPType().Equals(Type, ESearchCase::CaseSensitive))
    {
        return nullptr;
    }
    return Property;
}

void ReadTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data)
{
    while (!Ar.IsError())
    {
        FString Name;
        Ar << Name;
        if (Ar.IsError() || Name.Equals(EndOfProperties, ESearchCase::CaseSensitive))
        {
            return;
        }
        FString Type;
        int32 Size = 0;
        Ar << Type << Size;
        const int64 ValueStart = Ar.Tell();
        if (Ar.IsError() || Size < 0 || Size > Ar.TotalSize() - ValueStart)
        {
            Ar.SetError();
            return;
        }
        if (FProperty* Property = FindTaggedProperty(Struct, Name, Type))
        {
            SerializeValue(Ar, *Property, Property->ContainerPtrToValuePtr(Data));
            if (Ar.Tell() != ValueStart + Size)
            {
                Ar.SetError();
                return;
            }
        }
        Ar.Seek(ValueStart + Size);
    }
}
} // namespace

void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data)
{
    if (Ar.IsSaving())
    {
        FTaggedPropertyWriter(Ar).WriteStruct(Struct, Data);
    }
    else
    {
        ReadTaggedProperties(Ar, Struct, Data);
    }
}
