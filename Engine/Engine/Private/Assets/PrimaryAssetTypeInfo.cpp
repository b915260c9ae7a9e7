/*
 * Parses one config entry, written as a struct of named fields, into a primary asset type
 * description. ParseConfigEntry refuses the entry if the type name is missing or the base class is
 * unknown, but merely leaves out directories it cannot use.
 */
#include "Engine/Assets/PrimaryAssetTypeInfo.h"

#include "Core/KeyValueReader.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/ContentAssetLoader.h"

namespace
{
bool ReadBool(const TArray<TPair<FString, FString>>& Fields, const FString& Key)
{
    // A missing field counts as false, and so does any text other than "True" in whatever case.
    const FString* Value = FKeyValueReader::FindStructField(Fields, Key);
    return Value && Value->Equals("True", ESearchCase::IgnoreCase);
}

/** A folder is a content path whose segments are safe; "/Game" itself is the whole content folder. */
bool IsScannableFolder(const FString& Path)
{
    FString PackageName;
    FString ObjectName;
    // ParseObjectPath needs at least one segment after "/Game/", so the root is accepted
    // separately. It would also accept "/Game/A.A", an object path, which the dot test rules out.
    return Path.Equals("/Game") || Path.Equals("/Game/") ||
           (!Path.Contains(".") && FContentAssetLoader::ParseObjectPath(Path, PackageName, ObjectName));
}
} // namespace

bool FPrimaryAssetTypeInfo::ParseConfigEntry(const FString& Text, FPrimaryAssetTypeInfo& OutInfo)
{
    TArray<TPair<FString, FString>> Fields;
    if (!FKeyValueReader::ReadStructFields(Text, Fields))
    {
        return false;
    }
    const FString* TypeName = FKeyValueReader::FindStructField(Fields, "PrimaryAssetType");
    if (!TypeName || TypeName->TrimStartAndEnd().IsEmpty() || TypeName->Equals("None", ESearchCase::IgnoreCase))
    {
        return false;
    }
    FPrimaryAssetTypeInfo Info;
    Info.PrimaryAssetType = FPrimaryAssetType(FName(TypeName->TrimStartAndEnd()));
    // An entry that names no base class accepts any UObject; one that names a class FindObject
    // cannot find is refused.
    Info.AssetBaseClass = UObject::StaticClass();
    if (const FString* ClassPath = FKeyValueReader::FindStructField(Fields, "AssetBaseClass"))
    {
        Info.AssetBaseClass = FindObject<UClass>(ClassPath->TrimStartAndEnd());
        if (!Info.AssetBaseClass)
        {
            return false;
        }
    }
    Info.bHasBlueprintClasses = ReadBool(Fields, "bHasBlueprintClasses");
    Info.bIsEditorOnly = ReadBool(Fields, "bIsEditorOnly");
    TArray<FString> Directories;
    const FString* DirectoryList = FKeyValueReader::FindStructField(Fields, "Directories");
    if (DirectoryList && FKeyValueReader::ReadStructList(*DirectoryList, Directories))
    {
        for (const FString& Directory : Directories)
        {
            TArray<TPair<FString, FString>> DirectoryFields;
            const FString* Path = FKeyValueReader::ReadStructFields(Directory, DirectoryFields)
                                      ? FKeyValueReader::FindStructField(DirectoryFields, "Path")
                                      : nullptr;
            // An unusable path is skipped without a message, and AddUnique stores a repeated
            // folder once.
            if (Path && IsScannableFolder(Path->TrimStartAndEnd()))
            {
                Info.Directories.AddUnique(Path->TrimStartAndEnd());
            }
        }
    }
    // OutInfo is written only here, so a refused entry leaves the caller's value unchanged.
    OutInfo = std::move(Info);
    return true;
}
