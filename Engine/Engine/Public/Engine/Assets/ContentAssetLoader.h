#pragma once

#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/UnrealString.h"

class UClass;
class UObject;

/**
 * Content assets: one text file per asset under the project's Content/ folder. The path "/Game/Items/Potion"
 * (or "/Game/Items/Potion.Potion") is the file Content/Items/Potion.asset; its object is named after the file,
 * "Potion", inside the package "/Game/Items/Potion". A file names the object's class, then sets editable
 * properties by name, one per line (";" and "#" start comment lines):
 *
 *     Class=/Script/MyGame.MyItem
 *     Price=10
 *     ItemName=Health Potion
 *
 * Content is outside input, read by FKeyValueReader: each fault is reported with the file and line. Only data
 * assets (UDataAsset and its subclasses, not abstract) are made; a key that names no editable property or a value
 * that does not read is skipped; a file that does not read as a whole (no, a second or an unknown class, a line
 * that is not Key=Value with a name for key, a section header, NUL bytes, too large) loads nothing.
 * Paths must stay inside Content/: anything else ("..", other roots, unusual characters) loads nothing.
 */
class FContentAssetLoader
{
public:
    /** The largest asset file read, in bytes; content files are a few lines long. */
    static constexpr int64 MaxAssetFileSize = 64 * 1024;

    /** A file's text read into its class and its key/value lines (the class line left out), in file order. */
    struct FParsedAsset
    {
        UClass* Class = nullptr;
        TArray<TPair<FString, FString>> Values;
        /** The file the values were read from and each value's line, for messages; empty when not known. */
        FString SourceName;
        TArray<int32> ValueLines;
    };

    /** True for a path under the content root "/Game/" (well formed or not). */
    static bool IsContentPath(const FString& Path);

    /**
     * Splits "/Game/A/B" or "/Game/A/B.B" into the package "/Game/A/B" and the object "B". False for other roots,
     * empty, "." or ".." segments, characters other than letters, digits, '_' and '-', or an object name that is
     * not the file's.
     */
    static bool ParseObjectPath(const FString& ObjectPath, FString& OutPackageName, FString& OutObjectName);

    /** The file of a well-formed package name: <project>/Content/A/B.asset for "/Game/A/B". */
    static FString PackageNameToFilename(const FString& PackageName);

    /** The live object at ObjectPath, loaded from its file when it is not loaded yet; null when it cannot be. */
    static UObject* LoadAsset(const FString& ObjectPath);

    /** The class that an asset file names, read without making the object; null when the file would not load. */
    static UClass* ReadAssetClass(const FString& PackageName);

    /** Package names of the asset files in a content folder ("/Game/Items") and its subfolders, sorted. */
    static TArray<FString> FindAssetPackages(const FString& ContentFolder);

    /** Reads an asset file's text; false (and Out untouched) when it does not read as a whole. */
    static bool ParseAssetText(const FString& Text, FParsedAsset& Out);

    /** Sets the object's editable properties from the parsed values; returns how many were set. */
    static int32 ApplyValues(UObject* Object, const FParsedAsset& Parsed);

private:
    /** ParseAssetText with the file's name for the messages. */
    static bool ReadAssetText(const FString& Text, const FString& SourceName, FParsedAsset& Out);
    static bool ReadAssetFile(const FString& PackageName, FParsedAsset& Out);
};
