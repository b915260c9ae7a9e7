#include "CoreUObject/Package.h"

#include "CoreUObject/Registration.h"
#include "MetaClassFixups.h"

IMPLEMENT_CLASS(UPackage, "/Script/CoreUObject")

void UPackage::AccumulateDeclaration(const FString& Declaration)
{
    DeclarationsHash = HashCombine(DeclarationsHash, GetTypeHash(Declaration));
    BodiesHash = HashCombine(BodiesHash, GetTypeHash(Declaration.ToUpper()));
}

UPackage* FindOrCreatePackage(const FString& PackageName, EPackageFlags Flags)
{
    static TMap<FString, UPackage*> Packages;
    if (UPackage** Found = Packages.Find(PackageName))
    {
        return *Found;
    }
    ReflectionPrivate::BeginTypeRegistration();
    UPackage* Package =
        ReflectionPrivate::NewReflectionObject<UPackage>(nullptr, FName(PackageName), &UPackage::StaticClass);
    Package->SetPackageFlags(Flags);
    Packages.Add(PackageName, Package);
    ReflectionPrivate::EndTypeRegistration();
    return Package;
}

UPackage* GetTransientPackage()
{
    static UPackage* Transient = FindOrCreatePackage("/Engine/Transient", EPackageFlags::Transient);
    return Transient;
}
