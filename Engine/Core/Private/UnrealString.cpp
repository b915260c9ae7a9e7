/*
 * Implements string operations on the bytes of a std::string, so lengths and positions count
 * bytes, not characters. Searches and comparisons that ignore case go through one lowering
 * function, which the hash uses too. Cutting functions clamp their arguments instead of failing,
 * and the prefix, suffix and split functions are built on them.
 */
#include "Core/UnrealString.h"

#include "FormatV.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
char LowerChar(char Character)
{
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(Character)));
}

std::string Lowered(const std::string& Text)
{
    std::string Result = Text;
    std::transform(Result.begin(), Result.end(), Result.begin(), LowerChar);
    return Result;
}

std::string Folded(const std::string& Text, ESearchCase SearchCase)
{
    return SearchCase == ESearchCase::IgnoreCase ? Lowered(Text) : Text;
}
} // namespace

FString FString::Printf(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    std::string Result = FormatV(Format, Args);
    va_end(Args);
    return FString(std::move(Result));
}

FString FString::SanitizeFloat(double Value)
{
    std::string Text = Printf("%f", Value).ToStdString();
    // Trailing zeros go, but one digit stays after the point: 1.5 is printed as "1.500000" and
    // becomes "1.5", while 2 becomes "2.0". Values too small for six decimals come out as "0.0".
    while (Text.size() > 1 && Text.back() == '0' && Text[Text.size() - 2] != '.')
    {
        Text.pop_back();
    }
    return FString(Text);
}

bool FString::Equals(const FString& Other, ESearchCase SearchCase) const
{
    if (SearchCase == ESearchCase::CaseSensitive)
    {
        return Data == Other.Data;
    }
    // The sizes must be compared first, because std::equal is given no end for the second text.
    return Data.size() == Other.Data.size() && std::equal(Data.begin(), Data.end(), Other.Data.begin(),
                                                          [](char A, char B) { return LowerChar(A) == LowerChar(B); });
}

bool FString::StartsWith(const FString& Prefix, ESearchCase SearchCase) const
{
    return Prefix.Len() <= Len() && Left(Prefix.Len()).Equals(Prefix, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase SearchCase) const
{
    return Suffix.Len() <= Len() && Right(Suffix.Len()).Equals(Suffix, SearchCase);
}

int32 FString::Find(const FString& SubString, ESearchCase SearchCase, ESearchDir SearchDir) const
{
    // Lowering works byte by byte and keeps the length, so a position found in the lowered copy
    // also fits the original text.
    const std::string Haystack = Folded(Data, SearchCase);
    const std::string Needle = Folded(SubString.Data, SearchCase);
    const std::size_t Position = SearchDir == ESearchDir::FromStart ? Haystack.find(Needle) : Haystack.rfind(Needle);
    return Position == std::string::npos ? INDEX_NONE : static_cast<int32>(Position);
}

FString FString::Left(int32 Count) const
{
    return FString(Data.substr(0, static_cast<std::size_t>(std::clamp(Count, 0, Len()))));
}

FString FString::Right(int32 Count) const
{
    const int32 Clamped = std::clamp(Count, 0, Len());
    return FString(Data.substr(static_cast<std::size_t>(Len() - Clamped)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    const int32 First = std::clamp(Start, 0, Len());
    // Count is limited to what is left after Start: on "Hello", Mid(3, 10) has 2 bytes available
    // and returns "lo". Clamping also keeps a negative Count from becoming a huge size_t; it gives
    // an empty string.
    const int32 Available = Len() - First;
    return FString(
        Data.substr(static_cast<std::size_t>(First), static_cast<std::size_t>(std::clamp(Count, 0, Available))));
}

FString FString::ToLower() const
{
    return FString(Lowered(Data));
}

FString FString::ToUpper() const
{
    std::string Result = Data;
    std::transform(Result.begin(), Result.end(), Result.begin(),
                   [](char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); });
    return FString(Result);
}

FString FString::TrimStartAndEnd() const
{
    const auto IsSpace = [](char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; };
    std::size_t First = 0;
    std::size_t Last = Data.size();
    while (First < Last && IsSpace(Data[First]))
    {
        ++First;
    }
    // The First bound matters for text that is all spaces: the first loop has then reached Last,
    // and the result is empty.
    while (Last > First && IsSpace(Data[Last - 1]))
    {
        --Last;
    }
    return FString(Data.substr(First, Last - First));
}

FString FString::Replace(const FString& From, const FString& To) const
{
    // An empty From would be found at every position without moving forward, so the loop below
    // would not end.
    if (From.IsEmpty())
    {
        return *this;
    }
    std::string Result;
    std::size_t Position = 0;
    while (true)
    {
        const std::size_t Next = Data.find(From.Data, Position);
        if (Next == std::string::npos)
        {
            break;
        }
        Result.append(Data, Position, Next - Position).append(To.Data);
        // The search goes on after the match in the original text, so inserted text is not
        // searched again: replacing "aa" with "b" in "aaa" gives "ba".
        Position = Next + From.Data.size();
    }
    Result.append(Data, Position, std::string::npos);
    return FString(Result);
}

// The outputs are left untouched when the delimiter is missing, and either may be null. Splitting
// "a=b=c" at "=" from the end gives "a=b" and "c".
bool FString::Split(const FString& Delimiter, FString* OutLeft, FString* OutRight, ESearchDir SearchDir) const
{
    const int32 Position = Find(Delimiter, ESearchCase::CaseSensitive, SearchDir);
    if (Position == INDEX_NONE)
    {
        return false;
    }
    if (OutLeft)
    {
        *OutLeft = Left(Position);
    }
    if (OutRight)
    {
        *OutRight = Mid(Position + Delimiter.Len());
    }
    return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutPieces, const FString& Delimiter, bool bCullEmpty) const
{
    OutPieces.Reset();
    std::size_t Position = 0;
    // "a,,b" split at "," gives "a", "" and "b", or just "a" and "b" when empty pieces are culled.
    // An empty delimiter skips the loop, and the whole text becomes the single piece.
    while (!Delimiter.IsEmpty())
    {
        const std::size_t Next = Data.find(Delimiter.Data, Position);
        const std::string Piece =
            Data.substr(Position, Next == std::string::npos ? std::string::npos : Next - Position);
        if (!bCullEmpty || !Piece.empty())
        {
            OutPieces.Add(FString(Piece));
        }
        if (Next == std::string::npos)
        {
            return OutPieces.Num();
        }
        Position = Next + Delimiter.Data.size();
    }
    if (!bCullEmpty || !Data.empty())
    {
        OutPieces.Add(*this);
    }
    return OutPieces.Num();
}

bool FString::IsNumeric() const
{
    // Plain decimal only: sign, digits, one point. Config text is outside input, so "nan", "inf", hex and
    // exponents are not numbers here.
    std::size_t Index = (!Data.empty() && (Data[0] == '-' || Data[0] == '+')) ? 1 : 0;
    bool bDigits = false;
    bool bPoint = false;
    for (; Index < Data.size(); ++Index)
    {
        const char C = Data[Index];
        if (std::isdigit(static_cast<unsigned char>(C)))
        {
            bDigits = true;
        }
        else if (C == '.' && !bPoint)
        {
            bPoint = true;
        }
        else
        {
            return false;
        }
    }
    // At least one digit is required, so "", "-" and "." are refused, while "5." and ".5" pass.
    return bDigits;
}

// This has to lower characters just as Equals does; otherwise texts that compare equal could get
// different hashes and be missed in a hashed lookup.
uint32 GetTypeHash(const FString& Value)
{
    // FNV-1a over the lowered text: case-insensitive like operator==.
    uint32 Hash = 2166136261u;
    for (const char Character : Value.ToStdString())
    {
        Hash ^= static_cast<uint8>(LowerChar(Character));
        Hash *= 16777619u;
    }
    return Hash;
}

int32 FCString::Atoi(const char* Text)
{
    // Parsing stops at the first character that does not fit, so "12abc" gives 12 and "abc" gives
    // 0, the same as null. Check IsNumeric first where that difference matters.
    return Text ? static_cast<int32>(std::strtol(Text, nullptr, 10)) : 0;
}

float FCString::Atof(const char* Text)
{
    // strtof also accepts "nan", "inf", hex and exponents, which IsNumeric refuses.
    return Text ? std::strtof(Text, nullptr) : 0.0f;
}
