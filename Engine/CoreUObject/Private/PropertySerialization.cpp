#include "Core/Archive.h"
#include "Core/Text.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/TaggedPropertySerialization.h"

namespace
{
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

struct FMapPairContext
{
    FArchive* Ar;
    const FMapProperty* Map;
};

void SerializePair(void* Key, void* Value, void* RawContext)
{
    const FMapPairContext& Context = *static_cast<FMapPairContext*>(RawContext);
    Context.Map->GetKeyProperty()->SerializeValue(*Context.Ar, Key);
    Context.Map->GetValueProperty()->SerializeValue(*Context.Ar, Value);
}
} // namespace

void FTextProperty::SerializeValue(FArchive& Ar, void* ValuePtr) const
{
    FString Display = Ar.IsSaving() ? GetValue(ValuePtr).ToString() : FString();
    Ar << Display;
    if (Ar.IsLoading())
    {
        GetValue(ValuePtr) = FText::FromString(Display);
    }
}

void FEnumProperty::SerializeValue(FArchive& Ar, void* ValuePtr) const
{
    const UEnum* Enum = GetEnum();
    int64 Number = Ar.IsSaving() ? GetSignedIntValue(ValuePtr) : 0;
    FName Enumerator = Ar.IsSaving() && Enum ? Enum->GetNameByValue(Number) : FName();
    Ar << Enumerator << Number;
    if (Ar.IsLoading())
    {
        const int64 ByName = Enum && !Enumerator.IsNone() ? Enum->GetValueByName(Enumerator) : INDEX_NONE;
        SetIntValue(ValuePtr, ByName != INDEX_NONE ? ByName : Number);
    }
}

void FStructProperty::SerializeValue(FArchive& Ar, void* ValuePtr) const
{
    SerializeTaggedProperties(Ar, GetStruct(), ValuePtr);
}

void FArrayProperty::SerializeValue(FArchive& Ar, void* ValuePtr) const
{
    int32 Count = Ar.IsSaving() ? Num(ValuePtr) : 0;
    Ar << Count;
    if (Ar.IsLoading())
    {
        Empty(ValuePtr);
        if (!ReadCountIsSound(Ar, Count))
        {
            return;
        }
    }
    for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        const int32 Element = Ar.IsLoading() ? AddDefaulted(ValuePtr) : Index;
        Inner->SerializeValue(Ar, GetElementPtr(ValuePtr, Element));
    }
}

void FMapProperty::SerializeValue(FArchive& Ar, void* ValuePtr) const
{
    FMapPairContext Context{&Ar, this};
    int32 Count = Ar.IsSaving() ? Num(ValuePtr) : 0;
    Ar << Count;
    if (Ar.IsSaving())
    {
        ForEachPair(ValuePtr, &SerializePair, &Context);
        return;
    }
    Empty(ValuePtr);
    if (!ReadCountIsSound(Ar, Count))
    {
        return;
    }
    for (int32 Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        AddPair(ValuePtr, &SerializePair, &Context);
    }
}
