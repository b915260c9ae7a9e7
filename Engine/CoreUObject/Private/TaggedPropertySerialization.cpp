/*
 * Stores a structure's reflected properties as tags, each a name, a type, a size and a value,
 * closed by the name None. Saving first makes a plan per structure type, then follows the plans
 * recursively through fields, arrays and maps. Loading looks each tag's name up in the current
 * structure and fills the property if the type still agrees, or uses the size to jump over the
 * value. Both directions share one format, so a change to one has to be matched in the other.
 */
#include "CoreUObject/TaggedPropertySerialization.h"

#include "Core/Archive.h"
#include "Core/Map.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/Struct.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
const FString EndOfProperties = "None";

bool IsWritten(const FProperty& Property)
{
    // Deprecated properties are left out here, yet FindTaggedProperty still accepts them, so old
    // data can be loaded into them without being written again.
    return !Property.HasAnyPropertyFlags(EPropertyFlags::Transient | EPropertyFlags::Deprecated) &&
           Property.GetStoredKind() != EStoredKind::None;
}

struct FStructPlan;

/** How to write one stored value: its kind, and the plans of its elements, keys, values or fields. */
struct FValuePlan
{
    const FProperty* Property = nullptr;
    EStoredKind Kind = EStoredKind::None;
    // Not owned: it points to a plan held in the writer's Plans map.
    const FStructPlan* Struct = nullptr;
    // The element of an array or the value of a map; Key is set for maps alone.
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
        // This reference survives the nested PlanFor calls below, since inserting into an
        // unordered_map does not move its elements.
        std::unique_ptr<FStructPlan>& Plan = Plans[Struct];
        if (!Plan)
        {
            // Stored before the fields are visited, so a structure holding an array of its own
            // type finds this entry and points to it instead of recursing forever. The plan may be
            // incomplete at that moment, but it is not read until writing starts.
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
        Plan.Kind = Property.GetStoredKind();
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
            // The tag was prepared by an FMemoryWriter and goes out as raw bytes, so Ar has to
            // store strings in that same form for the reader to understand them.
            Ar.Serialize(const_cast<uint8*>(Field.NameAndType.GetData()), Field.NameAndType.Num());
            const int64 SizePosition = Ar.Tell();
            // The size is unknown until the value is written, so a zero holds its place. With
            // SizePosition 36, ValueStart 40 and ValueEnd 52, the code goes back to 36, writes 12
            // and returns to 52; without that last seek the next tag would overwrite the value.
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
        // Nested structures end with this tag too, and a structure with no written fields consists
        // of it alone.
        Ar.Serialize(EndTag.GetData(), EndTag.Num());
    }

    void WriteValue(const FValuePlan& Plan, void* Value)
    {
        switch (Plan.Kind)
        {
        case EStoredKind::Struct:
            return WriteFields(*Plan.Struct, Value);
        case EStoredKind::Array:
            return WriteArray(Plan, Value);
        case EStoredKind::Map:
            return WriteMap(Plan, Value);
        case EStoredKind::Value:
        // IsWritten keeps this kind out of the fields, but array elements and map keys and values
        // are not filtered and would arrive here.
        case EStoredKind::None:
            return Plan.Property->SerializeValue(Ar, Value);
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

    // The writer and the plan travel through the untyped context, which lives on WriteMap's stack
    // and so is valid only during ForEachPair.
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
    // A property whose type has changed, say from int32 to float, is treated like an unknown one:
    // the stored value is skipped and the member keeps what it held.
    if (!Property || Property->HasAnyPropertyFlags(EPropertyFlags::Transient) ||
        Property->GetStoredKind() == EStoredKind::None ||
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
        // The size is tested against the bytes that remain before it is used: at position 40 of
        // 50, a size of 10 passes and 11 is an error.
        if (Ar.IsError() || Size < 0 || Size > Ar.TotalSize() - ValueStart)
        {
            Ar.SetError();
            return;
        }
        if (FProperty* Property = FindTaggedProperty(Struct, Name, Type))
        {
            Property->SerializeValue(Ar, Property->ContainerPtrToValuePtr(Data));
            // A value that took more or fewer bytes than its tag states does not fit the property,
            // so loading stops instead of reading on from a wrong position.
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
