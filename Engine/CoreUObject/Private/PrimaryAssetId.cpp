#include "CoreUObject/PrimaryAssetId.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_STRUCT(FPrimaryAssetType, "/Script/CoreUObject")
IMPLEMENT_STRUCT(FPrimaryAssetId, "/Script/CoreUObject")

void FPrimaryAssetType::BindReflection(TStructBinder<FPrimaryAssetType>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, Name, EPropertyFlags::EditAnywhere);
}

void FPrimaryAssetId::BindReflection(TStructBinder<FPrimaryAssetId>& Binder)
{
    VM_STRUCT_PROPERTY(Binder, PrimaryAssetType, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(Binder, PrimaryAssetName, EPropertyFlags::EditAnywhere);
}

FPrimaryAssetId FPrimaryAssetId::FromString(const FString& Text)
{
    FString Type;
    FString Name;
    if (!Text.Split(":", &Type, &Name) || Type.IsEmpty() || Name.IsEmpty())
    {
        return FPrimaryAssetId();
    }
    return FPrimaryAssetId(FPrimaryAssetType(FName(Type)), FName(Name));
}

FString FPrimaryAssetId::ToString() const
{
    return IsValid() ? PrimaryAssetType.ToString() + ":" + PrimaryAssetName.ToString() : FString();
}
