#pragma once

#include "CoreUObject/Object.h"

/**
 * A package: the outer of a module's reflected types ("/Script/<Module>") or of content. A compiled-in package
 * also records the delegate signatures declared at its scope and two checksums of its declarations.
 */
class UPackage : public UObject
{
    DECLARE_CLASS(UPackage, UObject)

public:
    EPackageFlags GetPackageFlags() const { return PackageFlags; }
    bool HasAnyPackageFlags(EPackageFlags Flags) const { return EnumHasAnyFlags(PackageFlags, Flags); }
    void SetPackageFlags(EPackageFlags Flags) { PackageFlags = Flags; }

    void AddDelegateSignature(UFunction* Signature) { DelegateSignatures.Add(Signature); }
    const TArray<UFunction*>& GetDelegateSignatures() const { return DelegateSignatures; }

    /** Checksums of the package's declarations (names and signatures), recomputed as types register. */
    uint32 GetBodiesHash() const { return BodiesHash; }
    uint32 GetDeclarationsHash() const { return DeclarationsHash; }
    void AccumulateDeclaration(const FString& Declaration);

private:
    EPackageFlags PackageFlags = EPackageFlags::None;
    TArray<UFunction*> DelegateSignatures;
    uint32 BodiesHash = 0;
    uint32 DeclarationsHash = 0;
};

/** The package of that name, made (with Flags) on first use. */
UPackage* FindOrCreatePackage(const FString& PackageName, EPackageFlags Flags = EPackageFlags::None);
/** The package that objects without an outer go into. */
UPackage* GetTransientPackage();
