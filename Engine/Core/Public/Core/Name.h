#pragma once

#include "Core/CoreTypes.h"
#include "Core/UnrealString.h"

/** Selects the empty name, "None". */
enum EName
{
    NAME_None = 0,
};

/**
 * An entry of the global name table plus a number suffix. Comparison ignores the case of the text and is
 * O(1); "Weapon_1" is the entry "Weapon" with number 1. The first spelling registered for an entry is the one
 * ToString shows. Making a name that exists takes no lock.
 */
class FName
{
public:
    /** Internal number meaning "no suffix": the stored number is the suffix plus one. */
    static constexpr int32 NoNumber = 0;

    FName() = default;
    FName(EName) {}
    FName(const char* Text);
    FName(const FString& Text);
    /** The entry of Text with an explicit internal number (suffix + 1, or NoNumber). */
    FName(const FString& Text, int32 InNumber);

    bool IsNone() const { return ComparisonIndex == 0 && Number == NoNumber; }
    /** The internal number: the suffix plus one, or NoNumber. */
    int32 GetNumber() const { return Number; }
    int32 GetComparisonIndex() const { return ComparisonIndex; }

    FString ToString() const;
    /** The entry's text without the number suffix. */
    FString GetPlainNameString() const;

    bool operator==(const FName& Other) const
    {
        return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
    }
    bool operator==(EName) const { return IsNone(); }
    /**
     * Case-insensitive comparison with a text, as the engine allows: the same answer as comparing with FName(Text),
     * without making a name.
     */
    bool operator==(const char* Text) const;

    /** Orders by text, case-insensitively, then by number: for sorted output. */
    bool LexicalLess(const FName& Other) const;

private:
    int32 ComparisonIndex = 0;
    int32 Number = NoNumber;
};

inline uint32 GetTypeHash(const FName& Name)
{
    return static_cast<uint32>(Name.GetComparisonIndex()) + static_cast<uint32>(Name.GetNumber());
}
