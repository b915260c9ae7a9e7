#include "Core/Name.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
/** Process-wide name table. Entry 0 is "None". Names may be made from any thread, so it is locked. */
class FNameTable
{
public:
    static FNameTable& Get()
    {
        static FNameTable Table;
        return Table;
    }

    int32 FindOrAdd(const std::string& Text)
    {
        std::string Key = Text;
        std::transform(Key.begin(), Key.end(), Key.begin(),
                       [](char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); });
        std::lock_guard Lock(Mutex);
        const auto It = Indices.find(Key);
        if (It != Indices.end())
        {
            return It->second;
        }
        const int32 NewIndex = static_cast<int32>(Entries.size());
        Entries.push_back(Text);
        Indices.emplace(std::move(Key), NewIndex);
        return NewIndex;
    }

    std::string GetText(int32 Index)
    {
        std::lock_guard Lock(Mutex);
        return Entries[static_cast<std::size_t>(Index)];
    }

private:
    FNameTable()
    {
        Entries.push_back("None");
        Indices.emplace("none", 0);
    }

    std::mutex Mutex;
    std::vector<std::string> Entries;
    std::unordered_map<std::string, int32> Indices;
};

/** Splits "Weapon_12" into ("Weapon", 13); a suffix with a leading zero is part of the text. */
void SplitNumber(const std::string& Text, std::string& OutPlain, int32& OutNumber)
{
    OutPlain = Text;
    OutNumber = FName::NoNumber;
    const std::size_t Underscore = Text.rfind('_');
    if (Underscore == std::string::npos || Underscore + 1 >= Text.size() || Underscore == 0)
    {
        return;
    }
    const std::string Digits = Text.substr(Underscore + 1);
    const bool bAllDigits =
        std::all_of(Digits.begin(), Digits.end(), [](char C) { return std::isdigit(static_cast<unsigned char>(C)); });
    if (!bAllDigits || (Digits.size() > 1 && Digits[0] == '0') || Digits.size() > 9)
    {
        return;
    }
    OutPlain = Text.substr(0, Underscore);
    OutNumber = std::stoi(Digits) + 1;
}
} // namespace

FName::FName(const char* Text)
    : FName(FString(Text))
{
}

FName::FName(const FString& Text)
{
    if (Text.IsEmpty())
    {
        return;
    }
    std::string Plain;
    SplitNumber(Text.ToStdString(), Plain, Number);
    ComparisonIndex = FNameTable::Get().FindOrAdd(Plain);
}

FName::FName(const FString& Text, int32 InNumber)
    : ComparisonIndex(Text.IsEmpty() ? 0 : FNameTable::Get().FindOrAdd(Text.ToStdString()))
    , Number(InNumber)
{
}

FString FName::GetPlainNameString() const
{
    return FString(FNameTable::Get().GetText(ComparisonIndex));
}

FString FName::ToString() const
{
    FString Text = GetPlainNameString();
    if (Number != NoNumber)
    {
        Text += FString("_") + FString::FromInt(Number - 1);
    }
    return Text;
}

bool FName::LexicalLess(const FName& Other) const
{
    const std::string A = GetPlainNameString().ToLower().ToStdString();
    const std::string B = Other.GetPlainNameString().ToLower().ToStdString();
    return A != B ? A < B : Number < Other.Number;
}
