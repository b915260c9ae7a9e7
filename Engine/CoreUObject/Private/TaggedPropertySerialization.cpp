#include "CoreUObject/TaggedPropertySerialization.h"

#include "Core/Archive.h"
#include "Core/Map.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Struct.h"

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

void WriteTaggedProperty(FArchive& Ar, FProperty& Property, void* Data)
{
    FString Name = Property.GetName();
    FString Type = Property.GetCPPType();
    int32 Size = 0;
    Ar << Name << Type;
    const int64 SizePosition = Ar.Tell();
    Ar << Size;
    const int64 ValueStart = Ar.Tell();
    SerializeValue(Ar, Property, Property.ContainerPtrToValuePtr(Data));
    const int64 ValueEnd = Ar.Tell();
    Size = static_cast<int32>(ValueEnd - ValueStart);
    Ar.Seek(SizePosition);
    Ar << Size;
    Ar.Seek(ValueEnd);
}

void WriteTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data)
{
    Struct->ForEachProperty(
        [&Ar, Data](FProperty& Property)
        {
            if (IsWritten(Property))
            {
                WriteTaggedProperty(Ar, Property, Data);
            }
        });
    FString End = EndOfProperties;
    Ar << End;
}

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
        WriteTaggedProperties(Ar, Struct, Data);
    }
    else
    {
        ReadTaggedProperties(Ar, Struct, Data);
    }
}
