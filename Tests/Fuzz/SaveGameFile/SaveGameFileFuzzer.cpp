// A save slot's bytes, as UGameplayStatics reads them from disk: header, CRC-32 and tagged payload.
#include "FuzzProject.h"
#include "SaveGameTestTypes.h"

#include "Core/MemoryReader.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"

namespace
{
/**
 * The input with its header's size and CRC rewritten to describe the bytes after it: random bytes almost never
 * carry a matching CRC, so without this the payload reader would hardly be reached. False when no header reads.
 */
bool WithHeaderMadeToMatch(const TArray<uint8>& Input, TArray<uint8>& Out)
{
    FMemoryReader Reader(Input);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    if (Reader.IsError())
    {
        return false;
    }
    const int64 PayloadStart = Reader.Tell();
    Header.PayloadSize = static_cast<int32>(Input.Num() - PayloadStart);
    Header.PayloadCrc = FSaveGameHeader::Crc32(Input.GetData() + PayloadStart, Header.PayloadSize);
    Out.Empty();
    FMemoryWriter Writer(Out);
    Header.Serialize(Writer);
    Writer.Serialize(const_cast<uint8*>(Input.GetData() + PayloadStart), Header.PayloadSize);
    return true;
}

/** A loaded object writes a slot that loads as the same class and writes the same bytes again. */
void CheckRoundTrip(USaveGame* Loaded)
{
    TArray<uint8> First;
    FUZZ_CHECK(UGameplayStatics::SaveGameToMemory(Loaded, First), "a loaded %s does not save",
               *Loaded->GetClass()->GetName());
    USaveGame* Again = UGameplayStatics::LoadGameFromMemory(First);
    FUZZ_CHECK(Again != nullptr, "the slot written from a loaded %s does not load", *Loaded->GetClass()->GetName());
    FUZZ_CHECK(Again->GetClass() == Loaded->GetClass(), "the class changed on a round trip");
    TArray<uint8> Second;
    FUZZ_CHECK(UGameplayStatics::SaveGameToMemory(Again, Second), "a reloaded object does not save");
    FUZZ_CHECK(First == Second, "a round trip changed the slot (%d bytes, then %d)", First.Num(), Second.Num());
}

void CheckLoad(const TArray<uint8>& Bytes)
{
    USaveGame* Loaded = UGameplayStatics::LoadGameFromMemory(Bytes);
    if (!Loaded)
    {
        return;
    }
    FMemoryReader Reader(Bytes);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    FUZZ_CHECK(Header.Describes(Bytes.GetData() + Reader.Tell(), Reader.TotalSize() - Reader.Tell()),
               "a slot whose header does not describe its payload was loaded");
    FUZZ_CHECK(Loaded->IsA(USaveGame::StaticClass()) && !Loaded->GetClass()->HasAnyClassFlags(EClassFlags::Abstract),
               "a slot made an object of %s", *Loaded->GetClass()->GetName());
    CheckRoundTrip(Loaded);
}
/** A slot name that is accepted names one file, "<SlotName>.sav", directly inside the save folder. */
void CheckSlotName(const FString& SlotName)
{
    const FString SlotPath = FSaveGameSystem::GetSlotPath(SlotName);
    if (SlotPath.IsEmpty())
    {
        return;
    }
    const std::filesystem::path SaveGames =
        std::filesystem::weakly_canonical(std::filesystem::path(FPaths::ProjectSavedDir().ToStdString()) /
                                          "SaveGames") /
        "";
    const std::filesystem::path File(SlotPath.ToStdString());
    FUZZ_CHECK(FFuzzProject::IsInside(File, SaveGames) &&
                   std::filesystem::weakly_canonical(File).parent_path() / "" == SaveGames,
               "slot %s is the file %s", *SlotName, File.c_str());
    FUZZ_CHECK(File.filename().string() == (SlotName + ".sav").ToStdString(), "slot %s is the file %s", *SlotName,
               File.c_str());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const TArray<uint8> Input(Data, static_cast<int32>(Size));
    if (Size <= static_cast<size_t>(FSaveGameSystem::MaxSlotNameLength) + 8)
    {
        CheckSlotName(FFuzzProject::Text(Data, Size));
    }
    CheckLoad(Input);
    TArray<uint8> Matched;
    if (WithHeaderMadeToMatch(Input, Matched))
    {
        CheckLoad(Matched);
    }
    CollectGarbage();
    return 0;
}
