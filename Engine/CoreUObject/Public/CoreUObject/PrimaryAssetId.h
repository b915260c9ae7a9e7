#pragma once

#include "Core/HashCombine.h"
#include "Core/Name.h"
#include "CoreUObject/ClassMacros.h"

template <typename T>
class TStructBinder;

/** The type of a primary asset ("Weapon", "Potion"...): a name. */
struct FPrimaryAssetType
{
    DECLARE_STRUCT(FPrimaryAssetType)

    FPrimaryAssetType() = default;
    FPrimaryAssetType(FName InName)
        : Name(InName)
    {
    }
    FPrimaryAssetType(const char* InName)
        : Name(InName)
    {
    }

    FName GetName() const { return Name; }
    bool IsValid() const { return !Name.IsNone(); }
    FString ToString() const { return Name.ToString(); }
    operator FName() const { return Name; }

    bool operator==(const FPrimaryAssetType& Other) const { return Name == Other.Name; }

    static void BindReflection(TStructBinder<FPrimaryAssetType>& Binder);

private:
    FName Name;
};

/** Hashes as its name does. */
inline uint32 GetTypeHash(const FPrimaryAssetType& Type)
{
    return GetTypeHash(Type.GetName());
}

/** Identifies a primary asset by type and asset name; written "Type:Name". */
struct FPrimaryAssetId
{
    DECLARE_STRUCT(FPrimaryAssetId)

    FPrimaryAssetId() = default;
    FPrimaryAssetId(FPrimaryAssetType InType, FName InName)
        : PrimaryAssetType(InType)
        , PrimaryAssetName(InName)
    {
    }

    /** Parses "Type:Name"; an invalid id when the text has no type or no name. */
    static FPrimaryAssetId FromString(const FString& Text);

    bool IsValid() const { return PrimaryAssetType.IsValid() && !PrimaryAssetName.IsNone(); }
    FString ToString() const;

    bool operator==(const FPrimaryAssetId& Other) const
    {
        return PrimaryAssetType == Other.PrimaryAssetType && PrimaryAssetName == Other.PrimaryAssetName;
    }

    static void BindReflection(TStructBinder<FPrimaryAssetId>& Binder);

    FPrimaryAssetType PrimaryAssetType;
    FName PrimaryAssetName;
};

inline uint32 GetTypeHash(const FPrimaryAssetId& Id)
{
    return HashCombine(GetTypeHash(Id.PrimaryAssetType), GetTypeHash(Id.PrimaryAssetName));
}
