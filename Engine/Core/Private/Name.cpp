#include "Core/Name.h"

#include "Core/Fatal.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>

namespace
{
constexpr uint64 EveryByte(uint8 Byte)
{
    return 0x0101010101010101ull * Byte;
}

/** Eight characters at once, ASCII capitals lowered (the other bytes as they are). */
uint64 LowerWord(uint64 Word)
{
    const uint64 Heptets = Word & EveryByte(0x7F);
    const uint64 AboveZ = Heptets + EveryByte(0x7F - 'Z');
    const uint64 AtLeastA = Heptets + EveryByte(0x80 - 'A');
    const uint64 Capitals = ~Word & (AtLeastA ^ AboveZ) & EveryByte(0x80);
    return Word | (Capitals >> 2);
}

uint64 LoadWord(const char* Data)
{
    uint64 Word = 0;
    std::memcpy(&Word, Data, 8);
    return Word;
}

/** The last Count (1 to 7) characters of Text, as one word padded with zeros, read in at most two loads. */
uint64 LoadTail(std::string_view Text, std::size_t Count)
{
    const char* const End = Text.data() + Text.size();
    if (Text.size() >= 8)
    {
        return LoadWord(End - 8) >> (8 * (8 - Count));
    }
    if (Count >= 4)
    {
        uint32 Low = 0;
        uint32 High = 0;
        std::memcpy(&Low, End - Count, 4);
        std::memcpy(&High, End - 4, 4);
        return Low | (static_cast<uint64>(High) << (8 * (Count - 4)));
    }
    const char* const Start = End - Count;
    uint64 Word = 0;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        Word |= static_cast<uint64>(static_cast<unsigned char>(Start[Index])) << (8 * Index);
    }
    return Word;
}

bool WordsEqualIgnoringCase(uint64 A, uint64 B)
{
    return A == B || LowerWord(A) == LowerWord(B);
}

bool EqualsIgnoringCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
    {
        return false;
    }
    const std::size_t FullWords = A.size() & ~std::size_t{7};
    for (std::size_t Offset = 0; Offset < FullWords; Offset += 8)
    {
        if (!WordsEqualIgnoringCase(LoadWord(A.data() + Offset), LoadWord(B.data() + Offset)))
        {
            return false;
        }
    }
    const std::size_t Rest = A.size() - FullWords;
    return Rest == 0 || WordsEqualIgnoringCase(LoadTail(A, Rest), LoadTail(B, Rest));
}

/** A hash of the lower-cased text, eight characters at a time, so spellings that differ in case meet. */
uint32 HashIgnoringCase(std::string_view Text)
{
    const auto Mix = [](uint64 Hash, uint64 Word)
    {
        Hash = (Hash ^ LowerWord(Word)) * 0xFF51AFD7ED558CCDull;
        return Hash ^ (Hash >> 32);
    };
    uint64 Hash = 0x9E3779B97F4A7C15ull ^ Text.size();
    const std::size_t FullWords = Text.size() & ~std::size_t{7};
    for (std::size_t Offset = 0; Offset < FullWords; Offset += 8)
    {
        Hash = Mix(Hash, LoadWord(Text.data() + Offset));
    }
    if (const std::size_t Rest = Text.size() - FullWords; Rest != 0)
    {
        Hash = Mix(Hash, LoadTail(Text, Rest));
    }
    return static_cast<uint32>(Hash);
}

/** Text split into its plain part and internal number: "Weapon_12" is ("Weapon", 13). */
struct FSplitText
{
    std::string_view Plain;
    int32 Number = FName::NoNumber;
};

constexpr bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

/**
 * The suffix is "_" and one to nine digits without a leading zero, after at least one character; otherwise it is
 * part of the text. Read from the end, so a text without one costs a character or two.
 */
FSplitText SplitNumber(std::string_view Text)
{
    std::size_t DigitsStart = Text.size();
    while (DigitsStart > 0 && IsDigit(Text[DigitsStart - 1]))
    {
        --DigitsStart;
    }
    const std::size_t NumDigits = Text.size() - DigitsStart;
    if (NumDigits == 0 || NumDigits > 9 || DigitsStart < 2 || Text[DigitsStart - 1] != '_' ||
        (NumDigits > 1 && Text[DigitsStart] == '0'))
    {
        return FSplitText{Text, FName::NoNumber};
    }
    int32 Value = 0;
    for (std::size_t Index = DigitsStart; Index < Text.size(); ++Index)
    {
        Value = Value * 10 + (Text[Index] - '0');
    }
    return FSplitText{Text.substr(0, DigitsStart - 1), Value + 1};
}

/** One entry of the name table, its text stored right after it; written once, before it is published. */
struct FNameEntry
{
    const FNameEntry* Next = nullptr;
    uint32 Hash = 0;
    int32 Index = 0;
    uint32 Length = 0;
    /** The text itself ends in a number suffix (a name made with an explicit number keeps it as text). */
    bool bTextHasNumber = false;

    std::string_view GetText() const { return std::string_view(reinterpret_cast<const char*>(this + 1), Length); }
};

/**
 * Process-wide name table. Entry 0 is "None". Names may be made from any thread: finding an existing entry
 * takes no lock (entries are published whole, with release stores, and never change or go away); adding one
 * takes the lock.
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
        for (const FNameEntry* Entry = Buckets[Hash & BucketMask].load(std::memory_order_acquire); Entry;
             Entry = Entry->Next)
        {
            if (Entry->Hash == Hash && EqualsIgnoringCase(Entry->GetText(), Text))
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

    /** The entry of a name that exists; takes no lock. */
    const FNameEntry& GetEntry(int32 Index) const
    {
        const FNameEntry* const* Chunk =
            Chunks[static_cast<std::size_t>(Index) / ChunkSize].load(std::memory_order_acquire);
        return *Chunk[static_cast<std::size_t>(Index) % ChunkSize];
    }

private:
    static constexpr std::size_t BucketCount = std::size_t{1} << 16;
    static constexpr uint32 BucketMask = static_cast<uint32>(BucketCount - 1);
    static constexpr std::size_t ChunkSize = 4096;
    static constexpr std::size_t MaxChunks = 4096;
    /** Entries are packed into blocks of this size, so the ones in use share cache lines. */
    static constexpr std::size_t BlockSize = 64 * 1024;

    FNameTable()
        : Buckets(std::make_unique<std::atomic<const FNameEntry*>[]>(BucketCount))
        , Chunks(std::make_unique<std::atomic<const FNameEntry**>[]>(MaxChunks))
    {
        std::lock_guard Lock(Mutex);
        Add("None", HashIgnoringCase("None"));
    }

    /** Memory for an entry with Length characters; the caller holds the lock. Never freed. */
    void* AllocateEntry(std::size_t Length)
    {
        constexpr std::size_t Alignment = alignof(FNameEntry);
        const std::size_t Size = (sizeof(FNameEntry) + Length + Alignment - 1) / Alignment * Alignment;
        if (Size > BlockSize / 4)
        {
            return ::operator new(Size);
        }
        if (BlockUsed + Size > BlockSize || !Block)
        {
            Block = static_cast<char*>(::operator new(BlockSize));
            BlockUsed = 0;
        }
        void* const Memory = Block + BlockUsed;
        BlockUsed += Size;
        return Memory;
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
        const FNameEntry** Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
        if (!Chunk)
        {
            Chunk = new const FNameEntry*[ChunkSize]();
        }
        FNameEntry* const Entry = new (AllocateEntry(Text.size())) FNameEntry;
        Entry->Next = Buckets[Hash & BucketMask].load(std::memory_order_relaxed);
        Entry->Hash = Hash;
        Entry->Index = static_cast<int32>(Index);
        Entry->Length = static_cast<uint32>(Text.size());
        Entry->bTextHasNumber = SplitNumber(Text).Number != FName::NoNumber;
        std::memcpy(Entry + 1, Text.data(), Text.size());
        Chunk[Index % ChunkSize] = Entry;
        Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
        Buckets[Hash & BucketMask].store(Entry, std::memory_order_release);
        ++NumEntries;
        return static_cast<int32>(Index);
    }

    std::mutex Mutex;
    std::unique_ptr<std::atomic<const FNameEntry*>[]> Buckets;
    std::unique_ptr<std::atomic<const FNameEntry**>[]> Chunks;
    std::size_t NumEntries = 0;
    char* Block = nullptr;
    std::size_t BlockUsed = 0;
};

/** Whether Digits is how the suffix Suffix is written: the one spelling that splits back to it. */
bool IsSuffixText(std::string_view Digits, uint32 Suffix)
{
    if (Digits.empty() || Digits.size() > 9 || (Digits.size() > 1 && Digits[0] == '0'))
    {
        return false;
    }
    uint32 Value = 0;
    for (const char C : Digits)
    {
        if (!IsDigit(C))
        {
            return false;
        }
        Value = Value * 10 + static_cast<uint32>(C - '0');
    }
    return Value == Suffix;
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
    // The same answer as SplitNumber(Text) == (entry text, Number), without splitting: the text must be the
    // entry's text, then nothing (and the entry's text must not itself split) or "_" and this suffix.
    const FNameEntry& Entry = FNameTable::Get().GetEntry(ComparisonIndex);
    const std::string_view Plain = Entry.GetText();
    const std::string_view Whole(Text);
    if (Number == NoNumber)
    {
        return !Entry.bTextHasNumber && EqualsIgnoringCase(Plain, Whole);
    }
    if (Number < 1 || Plain.empty() || Whole.size() < Plain.size() + 2 || Whole[Plain.size()] != '_')
    {
        return false;
    }
    return IsSuffixText(Whole.substr(Plain.size() + 1), static_cast<uint32>(Number - 1)) &&
           EqualsIgnoringCase(Plain, Whole.substr(0, Plain.size()));
}

FString FName::GetPlainNameString() const
{
    return FString(std::string(FNameTable::Get().GetEntry(ComparisonIndex).GetText()));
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
