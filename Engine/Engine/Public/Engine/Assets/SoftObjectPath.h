#pragma once

#include "Core/UnrealString.h"

class UObject;

/**
 * The path of an object that may not be loaded yet: "/Game/Items/Potion.Potion" for a content asset (see
 * FContentAssetLoader), "/Script/Module.Name" for a native object. Holding a path keeps nothing alive.
 */
struct FSoftObjectPath
{
    FSoftObjectPath() = default;
    /** A content path may leave out the object name ("/Game/Items/Potion"); it is stored in full. */
    FSoftObjectPath(const FString& Path);
    explicit FSoftObjectPath(const UObject* Object);

    /** True when the path names something (it may still fail to load). */
    bool IsValid() const { return !AssetPath.IsEmpty(); }
    bool IsNull() const { return AssetPath.IsEmpty(); }
    const FString& ToString() const { return AssetPath; }
    /** The package part: "/Game/Items/Potion". */
    FString GetLongPackageName() const;
    /** The object part: "Potion". */
    FString GetAssetName() const;

    /** The object when it is loaded and live; never loads. */
    UObject* ResolveObject() const;
    /** The object, loading a content asset from its file when needed; null for an empty or unloadable path. */
    UObject* TryLoad() const;

    bool operator==(const FSoftObjectPath& Other) const { return AssetPath == Other.AssetPath; }

private:
    FString AssetPath;
};
