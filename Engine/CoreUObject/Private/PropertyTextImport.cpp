#include "Core/KeyValueReader.h"
#include "Core/Text.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/UObjectGlobals.h"

#include <charconv>
#include <cmath>
#include <string>

// Text forms of property values as content files write them. Every reader accepts the whole (trimmed) text or
// nothing: a value with trailing rubbish is refused rather than half read.
namespace
{
FString Trimmed(const FString& Text)
{
    return Text.TrimStartAndEnd();
}

/** A string value may be quoted to keep surrounding spaces: "  Hello ". */
FString Unquoted(const FString& Text)
{
    return FKeyValueReader::Unquote(Trimmed(Text));
}

bool IsNoneText(const FString& Text)
{
    return Text.IsEmpty() || Text.Equals("None", ESearchCase::IgnoreCase);
}

template <typename NumberType>
bool ParseWhole(const FString& Text, NumberType& OutValue)
{
    const std::string& Digits = Text.ToStdString();
    const char* First = Digits.data();
    const char* Last = First + Digits.size();
    if (First != Last && *First == '+')
    {
        ++First;
    }
    NumberType Value{};
    const std::from_chars_result Result = std::from_chars(First, Last, Value);
    if (First == Last || Result.ec != std::errc() || Result.ptr != Last)
    {
        return false;
    }
    OutValue = Value;
    return true;
}
} // namespace

bool FBoolProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    const FString Value = Trimmed(Text);
    if (Value.Equals("True", ESearchCase::IgnoreCase) || Value.Equals("Yes", ESearchCase::IgnoreCase) ||
        Value.Equals("1"))
    {
        GetValue(ValuePtr) = true;
        return true;
    }
    if (Value.Equals("False", ESearchCase::IgnoreCase) || Value.Equals("No", ESearchCase::IgnoreCase) ||
        Value.Equals("0"))
    {
        GetValue(ValuePtr) = false;
        return true;
    }
    return false;
}

bool FIntProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    return ParseWhole(Trimmed(Text), GetValue(ValuePtr));
}

bool FFloatProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    float Value = 0.0f;
    if (!ParseWhole(Trimmed(Text), Value) || !std::isfinite(Value))
    {
        return false;
    }
    GetValue(ValuePtr) = Value;
    return true;
}

bool FNameProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    const FString Value = Unquoted(Text);
    GetValue(ValuePtr) = IsNoneText(Value) ? FName() : FName(Value);
    return true;
}

bool FStrProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    GetValue(ValuePtr) = Unquoted(Text);
    return true;
}

bool FTextProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    GetValue(ValuePtr) = FText::FromString(Unquoted(Text));
    return true;
}

bool ReflectionPrivate::ImportClassText(const FString& Text, UClass* MetaClass, UClass*& OutClass)
{
    const FString Path = Unquoted(Text);
    if (IsNoneText(Path))
    {
        OutClass = nullptr;
        return true;
    }
    UClass* Found = FindObject<UClass>(Path);
    if (!Found || (MetaClass && !Found->IsChildOf(MetaClass)))
    {
        return false;
    }
    OutClass = Found;
    return true;
}
