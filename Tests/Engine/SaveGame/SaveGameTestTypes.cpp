/*
 * Registers an enum, a struct and three classes under one script package and binds the fields that
 * reflection sees, so save tests can write, read and compare them. The current record and the old
 * one share some field names but differ in flags and types, which lets data stored by one be read
 * into the other. The record also counts its loading passes, and the listener logs completions as
 * text.
 */
#include "SaveGameTestTypes.h"

#include "Core/Archive.h"
#include "CoreUObject/Registration.h"

// The values repeat the enum declaration by hand and must change with it; Furious is 7, not its
// position 2.
IMPLEMENT_ENUM(ESaveGameTestMood, "/Script/SaveGameTests", {"ESaveGameTestMood::Calm", 0},
               {"ESaveGameTestMood::Curious", 1}, {"ESaveGameTestMood::Furious", 7})
IMPLEMENT_STRUCT(FSaveGameTestEntry, "/Script/SaveGameTests")
IMPLEMENT_CLASS(USaveGameTestRecord, "/Script/SaveGameTests")
IMPLEMENT_CLASS(USaveGameTestOldRecord, "/Script/SaveGameTests")
IMPLEMENT_CLASS(USaveGameTestListener, "/Script/SaveGameTests")

void FSaveGameTestEntry::BindReflection(TStructBinder<FSaveGameTestEntry>& B)
{
    VM_STRUCT_PROPERTY(B, Count, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Label, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, Asset, EPropertyFlags::None);
}

USaveGameTestRecord::USaveGameTestRecord(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USaveGameTestRecord::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    // Saving passes through here too, so only loading archives count. The counter is not bound
    // below, so reflection does not see it.
    if (Ar.IsLoading())
    {
        ++LoadingSerializeCalls;
    }
}

void USaveGameTestRecord::BindReflection(TClassBinder<USaveGameTestRecord>& B)
{
    VM_PROPERTY(B, bFlag, EPropertyFlags::None);
    VM_PROPERTY(B, Byte, EPropertyFlags::None);
    VM_PROPERTY(B, Int, EPropertyFlags::None);
    VM_PROPERTY(B, Int64, EPropertyFlags::None);
    VM_PROPERTY(B, Float, EPropertyFlags::None);
    VM_PROPERTY(B, Double, EPropertyFlags::None);
    VM_PROPERTY(B, Name, EPropertyFlags::None);
    VM_PROPERTY(B, Str, EPropertyFlags::None);
    VM_PROPERTY(B, Text, EPropertyFlags::None);
    VM_PROPERTY(B, Mood, EPropertyFlags::None);
    VM_PROPERTY(B, Entry, EPropertyFlags::None);
    VM_PROPERTY(B, AssetId, EPropertyFlags::None);
    VM_PROPERTY(B, Numbers, EPropertyFlags::None);
    VM_PROPERTY(B, Entries, EPropertyFlags::None);
    VM_PROPERTY(B, AssetIds, EPropertyFlags::None);
    VM_PROPERTY(B, Scores, EPropertyFlags::None);
    VM_PROPERTY(B, EntriesById, EPropertyFlags::None);
    // The flags mark this field and OldScore as special; Reference below has none and is left out
    // for its kind alone.
    VM_PROPERTY(B, TransientCounter, EPropertyFlags::Transient);
    VM_PROPERTY(B, OldScore, EPropertyFlags::Deprecated);
    VM_PROPERTY(B, Reference, EPropertyFlags::None);
}

USaveGameTestOldRecord::USaveGameTestOldRecord(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USaveGameTestOldRecord::BindReflection(TClassBinder<USaveGameTestOldRecord>& B)
{
    VM_PROPERTY(B, Int, EPropertyFlags::None);
    VM_PROPERTY(B, Double, EPropertyFlags::None);
    // Bound without the Deprecated flag that the current record gives this name, so here it is an
    // ordinary field.
    VM_PROPERTY(B, OldScore, EPropertyFlags::None);
    VM_PROPERTY(B, RemovedField, EPropertyFlags::None);
}

USaveGameTestListener::USaveGameTestListener(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void USaveGameTestListener::OnSaveFinished(const FString& SlotName, const int32 UserIndex, bool bSuccess)
{
    // Slot "A" for user 0 logs "A/0/ok" on success; entries keep the order of arrival.
    Completed.Add(FString::Printf("%s/%d/%s", *SlotName, UserIndex, bSuccess ? "ok" : "failed"));
}
