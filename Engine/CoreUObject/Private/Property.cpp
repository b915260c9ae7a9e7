#include "CoreUObject/Property.h"

#include "Core/Fatal.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/PropertyTypes.h"

#include <cstring>

FProperty::FProperty(FName InName, int32 InOffset, int32 InElementSize, EPropertyFlags InFlags)
    : Name(InName)
    , Offset(InOffset)
    , ElementSize(InElementSize)
    , PropertyFlags(InFlags)
{
}

FProperty& FProperty::SetRepNotify(FName FunctionName)
{
    RepNotifyFunc = FunctionName;
    PropertyFlags |= EPropertyFlags::RepNotify;
    return *this;
}

void FProperty::CollectReferences(void*, FReferenceCollector&) const {}

bool FProperty::ImportText(const FString&, void*) const
{
    return false;
}

void FProperty::SerializeValue(FArchive&, void*) const
{
    checkf(false, "%s (%s) is not a stored kind: check GetStoredKind() before serializing its value", *GetName(),
           *GetCPPType());
}

void FEnumProperty::CopyValue(void* Dest, const void* Source) const
{
    std::memcpy(Dest, Source, static_cast<std::size_t>(GetElementSize()));
}

bool FEnumProperty::Identical(const void* A, const void* B) const
{
    return std::memcmp(A, B, static_cast<std::size_t>(GetElementSize())) == 0;
}

int64 FEnumProperty::GetSignedIntValue(const void* ValuePtr) const
{
    switch (GetElementSize())
    {
    case 1:
        return *static_cast<const uint8*>(ValuePtr);
    case 2:
        return *static_cast<const int16*>(ValuePtr);
    case 8:
        return *static_cast<const int64*>(ValuePtr);
    default:
        return *static_cast<const int32*>(ValuePtr);
    }
}

void FEnumProperty::SetIntValue(void* ValuePtr, int64 Value) const
{
    switch (GetElementSize())
    {
    case 1:
        *static_cast<uint8*>(ValuePtr) = static_cast<uint8>(Value);
        break;
    case 2:
        *static_cast<int16*>(ValuePtr) = static_cast<int16>(Value);
        break;
    case 8:
        *static_cast<int64*>(ValuePtr) = Value;
        break;
    default:
        *static_cast<int32*>(ValuePtr) = static_cast<int32>(Value);
        break;
    }
}

FString FObjectProperty::GetCPPType() const
{
    return GetPropertyClass()->GetCppName() + "*";
}

FString FStructProperty::GetCPPType() const
{
    return GetStruct()->GetCppName();
}

void FStructProperty::CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const
{
    GetStruct()->CollectReferences(ValuePtr, Collector);
}

void FArrayProperty::CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const
{
    if (!Inner->ContainsObjectReference())
    {
        return;
    }
    const int32 Count = Num(ValuePtr);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Inner->CollectReferences(GetElementPtr(ValuePtr, Index), Collector);
    }
}
