#pragma once

#include "Core/Map.h"
#include "Core/Text.h"
#include "CoreUObject/EnumReflection.h"
#include "CoreUObject/PrimaryAssetId.h"
#include "Engine/SaveGame/SaveGame.h"

enum class ESaveGameTestMood : uint8
{
    Calm,
    Curious,
    Furious = 7,
};
DECLARE_ENUM(ESaveGameTestMood)

struct FSaveGameTestEntry
{
    DECLARE_STRUCT(FSaveGameTestEntry)

    int32 Count = 1;
    FString Label;
    FPrimaryAssetId Asset;

    bool operator==(const FSaveGameTestEntry& Other) const
    {
        return Count == Other.Count && Label.Equals(Other.Label, ESearchCase::CaseSensitive) && Asset == Other.Asset;
    }

    static void BindReflection(TStructBinder<FSaveGameTestEntry>& Binder);
};

/** A save game with a field of every kind the slots store, and two that they must not. */
class USaveGameTestRecord : public USaveGame
{
    DECLARE_CLASS(USaveGameTestRecord, USaveGame)

public:
    explicit USaveGameTestRecord(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    bool bFlag = false;
    uint8 Byte = 0;
    int32 Int = 0;
    int64 Int64 = 0;
    float Float = 0.0f;
    double Double = 0.0;
    FName Name;
    FString Str;
    FText Text;
    ESaveGameTestMood Mood = ESaveGameTestMood::Calm;
    FSaveGameTestEntry Entry;
    FPrimaryAssetId AssetId;
    TArray<int32> Numbers;
    TArray<FSaveGameTestEntry> Entries;
    TArray<FPrimaryAssetId> AssetIds;
    TMap<FName, int32> Scores;
    TMap<FPrimaryAssetId, FSaveGameTestEntry> EntriesById;
    /** Never stored. */
    int32 TransientCounter = 0;
    /** Read from old data, never written. */
    int32 OldScore = 0;
    /** Not a stored kind: skipped both ways. */
    UObject* Reference = nullptr;

    /** Counts Serialize runs with a loading archive (the post-load hook). */
    int32 LoadingSerializeCalls = 0;
    void Serialize(FArchive& Ar) override;

    static void BindReflection(TClassBinder<USaveGameTestRecord>& Binder);
};

/** The same fields as an older build declared them: OldScore still current. */
class USaveGameTestOldRecord : public USaveGame
{
    DECLARE_CLASS(USaveGameTestOldRecord, USaveGame)

public:
    explicit USaveGameTestOldRecord(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    int32 Int = 0;
    /** Stored with a type the current class no longer has for that name. */
    FString Double;
    int32 OldScore = 0;
    int32 RemovedField = 0;

    static void BindReflection(TClassBinder<USaveGameTestOldRecord>& Binder);
};

/** Receives save completions through an object-method binding, as a game instance does. */
class USaveGameTestListener : public UObject
{
    DECLARE_CLASS(USaveGameTestListener, UObject)

public:
    explicit USaveGameTestListener(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FString> Completed;
    virtual void OnSaveFinished(const FString& SlotName, const int32 UserIndex, bool bSuccess);
};
