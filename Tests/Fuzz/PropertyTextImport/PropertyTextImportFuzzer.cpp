// The reflection's text import (FProperty::ImportText), as content files and levels set values: one property of
// an item asset or of a save game with a field of every stored kind, chosen by the first byte; the rest is text.
#include "FuzzProject.h"
#include "SaveGameTestTypes.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/PropertyTypes.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/ContentAssetLoader.h"
#include "Engine/Assets/DataAsset.h"
#include "Items/RPGWeaponItem.h"

#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<UClass*, FProperty*>>& Targets()
{
    static std::vector<std::pair<UClass*, FProperty*>> List;
    return List;
}

void AddTargets(UClass* Class)
{
    Class->ForEachProperty([Class](FProperty& Property) { Targets().emplace_back(Class, &Property); });
}

/** An asset a reference was read to is one of the project's asset files, inside Content/. */
void CheckReferencedAsset(const FProperty& Property, void* Value)
{
    const auto* Reference = dynamic_cast<const FObjectProperty*>(&Property);
    const UObject* Object = Reference ? Reference->GetValue(Value) : nullptr;
    if (!Object || !Object->IsA(UDataAsset::StaticClass()))
    {
        return;
    }
    FString PackageName;
    FString ObjectName;
    const FString Path = Object->GetOutermost()->GetName();
    FUZZ_CHECK(FContentAssetLoader::ParseObjectPath(Path, PackageName, ObjectName), "%s read an asset of %s",
               *Property.GetName(), *Path);
    const std::filesystem::path File(FContentAssetLoader::PackageNameToFilename(PackageName).ToStdString());
    FUZZ_CHECK(FFuzzProject::IsInside(File, FFuzzProject::ContentDir()) && std::filesystem::is_regular_file(File),
               "%s read %s from %s", *Property.GetName(), *Path, File.c_str());
}

/**
 * A refused text leaves the value as it was; an accepted one gives the same value whatever the value was before
 * (a fresh object's default, or the value it just produced).
 */
void CheckImport(UClass* Class, const FProperty& Property, const FString& Text)
{
    UObject* Target = NewObject<UObject>(GetTransientPackage(), Class);
    UObject* Before = NewObject<UObject>(GetTransientPackage(), Class);
    void* Value = Property.ContainerPtrToValuePtr(Target);
    void* BeforeValue = Property.ContainerPtrToValuePtr(Before);
    const bool bComparable = Property.Identical(Value, BeforeValue);
    const bool bImported = Property.ImportText(Text, Value);
    if (bComparable && !bImported)
    {
        FUZZ_CHECK(Property.Identical(Value, BeforeValue), "%s.%s changed on a refused text", *Class->GetName(),
                   *Property.GetName());
    }
    if (bImported)
    {
        CheckReferencedAsset(Property, Value);
    }
    if (bComparable && bImported && Property.Identical(Value, Value))
    {
        FUZZ_CHECK(Property.ImportText(Text, BeforeValue) && Property.Identical(Value, BeforeValue),
                   "%s.%s read the same text two ways", *Class->GetName(), *Property.GetName());
        FUZZ_CHECK(Property.ImportText(Text, Value) && Property.Identical(Value, BeforeValue),
                   "%s.%s read the same text differently over its own value", *Class->GetName(), *Property.GetName());
    }
    Target->MarkPendingKill();
    Before->MarkPendingKill();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    AddTargets(URPGWeaponItem::StaticClass());
    AddTargets(USaveGameTestRecord::StaticClass());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
    {
        return 0;
    }
    const auto& [Class, Property] = Targets()[Data[0] % Targets().size()];
    CheckImport(Class, *Property, FFuzzProject::Text(Data + 1, Size - 1));
    CollectGarbage();
    return 0;
}
