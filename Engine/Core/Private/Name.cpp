#include "Core/Name.h"

#include "Core/Fatal.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace
{
char LowerAscii(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool EqualsIgnoringCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
    {
        return false;
    }
    for (std::size_t Index = 0; Index < A.size(); ++Index)
    {
        if (LowerAscii(A[Index]) != LowerAscii(B[Index]))
        {
            return false;
        }
    }
    return true;
}

/** FNV-1a over the lower-cased text, so spellings that differ in case meet in one bucket. */
uint32 HashIgnoringCase(std::string_view Text)
{
    uint32 Hash = 2166136261u;
    for (const char C : Text)
    {
        Hash = (Hash ^ static_cast<unsigned char>(LowerAscii(C))) * 16777619u;
    }
    return Hash;
}

/**
 * Process-wide name table. Entry 0 is "None". Names may be made from any thread: finding an existing entry
 * takes no lock (entries are published whole and never change or go away); adding one takes the lock.
 */
class FNameTable
{
public:
    static FNameTable& Get()
    {
        static FNameTable* const Table = new FNameTable();
        return *Table;
    }

    /** The entry of Text, or -1 when there is none; takes no lock. */
    int32 Find(std::string_view Text, uint32 Hash) const
    {
        for (const FEntry* Entry = Buckets[Hash & BucketMask].load(std::memory_order_acquire); Entry;
             Entry = Entry->Next)
        {
            if (Entry->Hash == Hash && EqualsIgnoringCase(Entry->Text, Text))
            {
                return Entry->Index;
            }
        }
        return -1;
    }

    int32 FindOrAdd(std::string_view Text)
    {
        const uint32 Hash = HashIgnoringCase(Text);
        if (const int32 Found = Find(Text, Hash); Found >= 0)
        {
            return Found;
        }
        std::lock_guard Lock(Mutex);
        if (const int32 Found = Find(Text, Hash); Found >= 0)
        {
            return Found;
        }
        return Add(Text, Hash);
    }

    /** The first spelling registered for the entry; takes no lock. */
    std::string_view GetText(int32 Index) const
    {
        const FEntry* const* Chunk =
            Chunks[static_cast<std::size_t>(Index) / ChunkSize].load(std::memory_order_acquire);
        return Chunk[static_cast<std::size_t>(Index) % ChunkSize]->Text;
    }

private:
    struct FEntry
    {
        std::string Text;
        uint32 Hash = 0;
        int32 Index = 0;
        const FEntry* Next = nullptr;
    };

    static constexpr std::size_t BucketCount = std::size_t{1} << 16;
    static constexpr uint32 BucketMask = static_cast<uint32>(BucketCount - 1);
    static constexpr std::size_t ChunkSize = 4096;
    static constexpr std::size_t MaxChunks = 4096;

    FNameTable()
        : Buckets(std::make_unique<std::atomic<const FEntry*>[]>(BucketCount))
        , Chunks(std::make_unique<std::atomic<const FEntry**>[]>(MaxChunks))
    {
        std::lock_guard Lock(Mutex);
        Add("None", HashIgnoringCase("None"));
    }

    /** Publishes a new entry; the caller holds the lock. */
    int32 Add(std::string_view Text, uint32 Hash)
    {
        const std::size_t Index = NumEntries;
        checkf(Index < ChunkSize * MaxChunks,
               "the name table is full (%llu names); names are never freed, so make "
               "fewer distinct ones",
               static_cast<unsigned long long>(Index));
        const std::size_t ChunkIndex = Index / ChunkSize;
        const FEntry** Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
        if (!Chunk)
        {
            Chunk = new const FEntry*[ChunkSize]();
        }
        FEntry* Entry = new FEntry{std::string(Text), Hash, static_cast<int32>(Index),
                                   Buckets[Hash & BucketMask].load(std::memory_order_relaxed)};
        Chunk[Index % ChunkSize] = Entry;
        Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
        Buckets[Hash & BucketMask].store(Entry, std::memory_order_release);
        ++NumEntries;
        return static_cast<int32>(Index);
    }

    std::mutex Mutex;
    std::unique_ptr<std::atomic<const FEntry*>[]> Buckets;
    std::unique_ptr<std::atomic<const FEntry**>[]> Chunks;
    std::size_t NumEntries = 0;
};

/** Text split into its plain part and internal number: "Weapon_12" is ("Weapon", 13). */
struct FSplitText
{
    std::string_view Plain;
    int32 Number = FName::NoNumber;
};

/** A suffix with a leading zero, or of more than nine digits, is part of the text. */
FSplitText SplitNumber(std::string_view Text)
{
    FSplitText Split{Text, FName::NoNumber};
    const std::size_t Underscore = Text.rfind('_');
    if (Underscore == std::string_view::npos || Underscore + 1 >= Text.size() || Underscore == 0)
    {
        return Split;
    }
    const std::string_view Digits = Text.substr(Underscore + 1);
    if ((Digits.size() > 1 && Digits[0] == '0') || Digits.size() > 9)
    {
        return Split;
    }
    int32 Value = 0;
    for (const char C : Digits)
    {
        if (C < '0' || C > '9')
        {
            return Split;
        }
        Value = Value * 10 + (C - '0');
    }
    Split.Plain = Text.substr(0, Underscore);
    Split.Number = Value + 1;
    return Split;
}
} // namespace

FName::FName(const char* Text)
{
    if (Text && *Text)
    {
        const FSplitText Split = SplitNumber(Text);
        ComparisonIndex = FNameTable::Get().FindOrAdd(Split.Plain);
        Number = Split.Number;
    }
}

FName::FName(const FString& Text)
    : FName(*Text)
{
}

FName::FName(const FString& Text, int32 InNumber)
    : ComparisonIndex(Text.IsEmpty() ? 0 : FNameTable::Get().FindOrAdd(*Text))
    , Number(InNumber)
{
}

bool FName::operator==(const char* Text) const
{
    if (!Text || !*Text)
    {
        return IsNone();
    }
    const FSplitText Split = SplitNumber(Text);
    return Split.Number == Number && EqualsIgnoringCase(FNameTable::Get().GetText(ComparisonIndex), Split.Plain);
}

FString FName::GetPlainNameString() const
{
    return FString(std::string(FNameTable::Get().GetText(ComparisonIndex)));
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
