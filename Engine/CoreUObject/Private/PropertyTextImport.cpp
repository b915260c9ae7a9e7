#include "Core/KeyValueReader.h"
#include "Core/MathUtility.h"
#include "Core/Text.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Enum.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/UObjectGlobals.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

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

// Compound values are written as engines write them: structures "(Field=Value,Field=Value)", arrays
// "(Element,Element)". Commas and '=' inside parentheses or double quotes belong to the inner value.
namespace
{
/** The text between an opening '(' and its matching ')' when those enclose the whole (trimmed) text. */
bool InsideParentheses(const FString& Text, FString& OutInner)
{
    const std::string& Value = Text.ToStdString();
    if (Value.size() < 2 || Value.front() != '(' || Value.back() != ')')
    {
        return false;
    }
    int32 Depth = 0;
    bool bQuoted = false;
    for (std::size_t Index = 0; Index < Value.size(); ++Index)
    {
        const char Character = Value[Index];
        if (Character == '"')
        {
            bQuoted = !bQuoted;
        }
        else if (!bQuoted && Character == '(')
        {
            ++Depth;
        }
        else if (!bQuoted && Character == ')' && --Depth == 0 && Index + 1 != Value.size())
        {
            return false;
        }
    }
    if (Depth != 0 || bQuoted)
    {
        return false;
    }
    OutInner = FString(Value.substr(1, Value.size() - 2));
    return true;
}

/** Splits at the commas that are outside parentheses and quotes; an empty text gives no parts. */
bool SplitTopLevel(const FString& Text, TArray<FString>& OutParts)
{
    const std::string& Value = Text.ToStdString();
    if (Trimmed(Text).IsEmpty())
    {
        return true;
    }
    int32 Depth = 0;
    bool bQuoted = false;
    std::string Part;
    for (const char Character : Value)
    {
        if (Character == '"')
        {
            bQuoted = !bQuoted;
        }
        else if (!bQuoted && Character == '(')
        {
            ++Depth;
        }
        else if (!bQuoted && Character == ')')
        {
            --Depth;
        }
        if (Character == ',' && Depth == 0 && !bQuoted)
        {
            OutParts.Add(Trimmed(FString(Part)));
            Part.clear();
            continue;
        }
        Part += Character;
    }
    OutParts.Add(Trimmed(FString(Part)));
    return Depth == 0 && !bQuoted;
}
} // namespace

bool FEnumProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    const UEnum* Enum = GetEnum();
    const FString Name = Unquoted(Text);
    if (!Enum || Name.IsEmpty())
    {
        return false;
    }
    const int64 Value = Enum->GetValueByName(FName(Name));
    if (Value == INDEX_NONE)
    {
        return false;
    }
    SetIntValue(ValuePtr, Value);
    return true;
}

bool FObjectProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    const FString Path = Unquoted(Text);
    if (IsNoneText(Path))
    {
        GetValue(ValuePtr) = nullptr;
        return true;
    }
    UObject* Object = StaticLoadObject(GetPropertyClass(), Path);
    if (!Object)
    {
        return false;
    }
    GetValue(ValuePtr) = Object;
    return true;
}

bool FStructProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    UScriptStruct* Struct = GetStruct();
    FString Body;
    TArray<FString> Fields;
    if (!Struct || !InsideParentheses(Trimmed(Text), Body) || !SplitTopLevel(Body, Fields))
    {
        return false;
    }
    // Fields are read into a copy, so that one that does not read leaves the value as it was.
    const FStructOps& Ops = Struct->GetOps();
    const std::size_t Alignment = static_cast<std::size_t>(FMath::Max(Struct->GetMinAlignment(), 1));
    std::vector<std::max_align_t> Storage(
        (static_cast<std::size_t>(Struct->GetPropertiesSize()) + Alignment + sizeof(std::max_align_t)) /
        sizeof(std::max_align_t));
    void* Copy = Storage.data();
    Ops.Construct(Copy);
    Ops.Copy(Copy, ValuePtr);
    bool bRead = true;
    for (const FString& Field : Fields)
    {
        FString Name;
        FString Value;
        FProperty* Property =
            Field.Split("=", &Name, &Value) ? Struct->FindPropertyByName(FName(Trimmed(Name))) : nullptr;
        if (!Property || !Property->ImportText(Value, Property->ContainerPtrToValuePtr<void>(Copy)))
        {
            bRead = false;
            break;
        }
    }
    if (bRead)
    {
        Ops.Copy(ValuePtr, Copy);
    }
    Ops.Destruct(Copy);
    return bRead;
}

bool FArrayProperty::ImportText(const FString& Text, void* ValuePtr) const
{
    FString Body;
    TArray<FString> Elements;
    if (!InsideParentheses(Trimmed(Text), Body) || !SplitTopLevel(Body, Elements))
    {
        return false;
    }
    // The new elements go behind the old ones; the old ones leave once every new one has read.
    const int32 OldNum = Num(ValuePtr);
    for (const FString& Element : Elements)
    {
        const int32 Index = AddDefaulted(ValuePtr);
        if (!Inner->ImportText(Element, GetElementPtr(ValuePtr, Index)))
        {
            RemoveAt(ValuePtr, OldNum, Num(ValuePtr) - OldNum);
            return false;
        }
    }
    RemoveAt(ValuePtr, 0, OldNum);
    return true;
}
