/*
 * Holds an object's path as text and turns it into an object on demand: ResolveObject finds one
 * that already exists, and TryLoad falls back to the content loader.
 */
#include "Engine/Assets/SoftObjectPath.h"

#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/ContentAssetLoader.h"

FSoftObjectPath::FSoftObjectPath(const FString& Path)
    : AssetPath(Path.TrimStartAndEnd())
{
    FString PackageName;
    FString ObjectName;
    // Both spellings end up the same: "/Game/A/B" is stored as "/Game/A/B.B". Other text is kept,
    // trimmed.
    if (FContentAssetLoader::ParseObjectPath(AssetPath, PackageName, ObjectName))
    {
        AssetPath = PackageName + "." + ObjectName;
    }
}

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
    : AssetPath(Object ? Object->GetPathName() : FString())
{
}

FString FSoftObjectPath::GetLongPackageName() const
{
    FString PackageName;
    // Without a dot the whole path counts as the package name, while GetAssetName gives an empty
    // string.
    return AssetPath.Split(".", &PackageName, nullptr) ? PackageName : AssetPath;
}

FString FSoftObjectPath::GetAssetName() const
{
    FString ObjectName;
    return AssetPath.Split(".", nullptr, &ObjectName) ? ObjectName : FString();
}

UObject* FSoftObjectPath::ResolveObject() const
{
    if (IsNull())
    {
        return nullptr;
    }
    UObject* Found = StaticFindObject(nullptr, AssetPath);
    return ::IsValid(Found) ? Found : nullptr;
}

UObject* FSoftObjectPath::TryLoad() const
{
    if (UObject* Loaded = ResolveObject())
    {
        return Loaded;
    }
    return FContentAssetLoader::IsContentPath(AssetPath) ? FContentAssetLoader::LoadAsset(AssetPath) : nullptr;
}
