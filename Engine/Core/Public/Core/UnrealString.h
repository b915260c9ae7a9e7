#pragma once

#include "Core/Array.h"
#include "Core/CoreTypes.h"

#include <string>
#include <string_view>

/**
 * The engine's string: UTF-8 text. Comparison with == ignores case, as the engine's strings do; use Equals
 * with ESearchCase::CaseSensitive for an exact comparison.
 */
class FString
{
public:
    FString() = default;
    FString(const char* Text)
        : Data(Text ? Text : "")
    {
    }
    FString(std::string Text)
        : Data(std::move(Text))
    {
    }
    FString(std::string_view Text)
        : Data(Text)
    {
    }

    /** printf-style formatting ("%d", "%f", "%3.3f", "%s" with *OtherString). */
    static FString Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
    static FString FromInt(int32 Value) { return FString(std::to_string(Value)); }
    /** A float printed with at least one decimal and no trailing zeros ("1.0", "3.25"). */
    static FString SanitizeFloat(double Value);

    const char* operator*() const { return Data.c_str(); }
    const std::string& ToStdString() const { return Data; }

    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }

    char operator[](int32 Index) const { return Data[static_cast<std::size_t>(Index)]; }

    FString& operator+=(const FString& Other)
    {
        Data += Other.Data;
        return *this;
    }
    FString& operator+=(char Character)
    {
        Data += Character;
        return *this;
    }
    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    friend FString operator+(const FString& A, const char* B) { return FString(A.Data + B); }
    friend FString operator+(const char* A, const FString& B) { return FString(A + B.Data); }

    bool Equals(const FString& Other, ESearchCase SearchCase = ESearchCase::CaseSensitive) const;
    friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
    friend bool operator==(const FString& A, const char* B) { return A.Equals(FString(B), ESearchCase::IgnoreCase); }
    /** Case-sensitive ordering, for sorting. */
    friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

    bool StartsWith(const FString& Prefix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
    int32 Find(const FString& SubString, ESearchCase SearchCase = ESearchCase::IgnoreCase,
               ESearchDir SearchDir = ESearchDir::FromStart) const;
    bool Contains(const FString& SubString, ESearchCase SearchCase = ESearchCase::IgnoreCase) const
    {
        return Find(SubString, SearchCase) != INDEX_NONE;
    }

    FString Left(int32 Count) const;
    FString Right(int32 Count) const;
    FString Mid(int32 Start, int32 Count = INT32_MAX) const;
    FString ToLower() const;
    FString ToUpper() const;
    FString TrimStartAndEnd() const;
    FString Replace(const FString& From, const FString& To) const;

    /** Splits at the first (or last) occurrence of Delimiter; false when it does not occur. */
    bool Split(const FString& Delimiter, FString* OutLeft, FString* OutRight,
               ESearchDir SearchDir = ESearchDir::FromStart) const;

    /** Splits at every Delimiter; returns the number of pieces. */
    int32 ParseIntoArray(TArray<FString>& OutPieces, const FString& Delimiter, bool bCullEmpty = true) const;

    bool IsNumeric() const;

private:
    std::string Data;
};

/** Case-insensitive, so that keys equal under == hash equally. */
uint32 GetTypeHash(const FString& Value);

/** C-string helpers of the engine. */
struct FCString
{
    /** The leading integer of Text; 0 when there is none. */
    static int32 Atoi(const char* Text);
    /** The leading number of Text; 0 when there is none. */
    static float Atof(const char* Text);
};
