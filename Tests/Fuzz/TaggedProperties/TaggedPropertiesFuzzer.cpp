// A tagged-property payload read into a save game of every stored kind, the game's save game, or a structure.
#include "FuzzProject.h"
#include "SaveGameTestTypes.h"

#include "Core/MemoryReader.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/ScriptStruct.h"
#include "CoreUObject/TaggedPropertySerialization.h"
#include "CoreUObject/UObjectGlobals.h"
#include "RPGSaveGame.h"

#include <memory>

namespace
{
TArray<uint8> Write(const UStruct* Struct, void* Data)
{
    TArray<uint8> Bytes;
    FMemoryWriter Writer(Bytes);
    Writer.SetIsSaveGame(true);
    SerializeTaggedProperties(Writer, Struct, Data);
    FUZZ_CHECK(!Writer.IsError(), "writing %s failed", *Struct->GetName());
    return Bytes;
}

bool Read(const TArray<uint8>& Bytes, const UStruct* Struct, void* Data)
{
    FMemoryReader Reader(Bytes);
    Reader.SetIsSaveGame(true);
    SerializeTaggedProperties(Reader, Struct, Data);
    FUZZ_CHECK(Reader.Tell() <= Reader.TotalSize(), "the reader went past the payload");
    return !Reader.IsError();
}

/**
 * Payload into a fresh instance (MakeInstance), then: what a clean read holds writes a payload that reads back
 * cleanly and writes the very same bytes.
 */
template <typename MakeInstanceType>
void CheckPayload(const TArray<uint8>& Payload, const UStruct* Struct, MakeInstanceType MakeInstance)
{
    auto First = MakeInstance();
    if (!Read(Payload, Struct, First.get()))
    {
        return;
    }
    const TArray<uint8> Written = Write(Struct, First.get());
    auto Second = MakeInstance();
    FUZZ_CHECK(Read(Written, Struct, Second.get()), "a payload written from a clean read of %s does not read",
               *Struct->GetName());
    FUZZ_CHECK(Write(Struct, Second.get()) == Written, "a round trip of %s changed the payload", *Struct->GetName());
}

template <typename ObjectType>
void CheckObjectPayload(const TArray<uint8>& Payload)
{
    // Objects belong to the collector: the deleter leaves them to it.
    CheckPayload(
        Payload, ObjectType::StaticClass(),
        [] { return std::unique_ptr<ObjectType, void (*)(ObjectType*)>(NewObject<ObjectType>(), [](ObjectType*) {}); });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const TArray<uint8> Payload(Data, static_cast<int32>(Size));
    CheckObjectPayload<USaveGameTestRecord>(Payload);
    CheckObjectPayload<URPGSaveGame>(Payload);
    CheckPayload(Payload, FSaveGameTestEntry::StaticStruct(), [] { return std::make_unique<FSaveGameTestEntry>(); });
    CollectGarbage();
    return 0;
}
