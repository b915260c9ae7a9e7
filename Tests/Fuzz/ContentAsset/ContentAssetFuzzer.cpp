// A content asset: an object path as content or script names it (first line), then an .asset file's text.
#include "FuzzProject.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/ContentAssetLoader.h"
#include "Engine/Assets/DataAsset.h"

namespace
{
/** A path that parses names a file inside Content/, of the asset's own name, and loads nothing from elsewhere. */
void CheckPath(const FString& ObjectPath)
{
    FString PackageName;
    FString ObjectName;
    if (!FContentAssetLoader::ParseObjectPath(ObjectPath, PackageName, ObjectName))
    {
        FUZZ_CHECK(FContentAssetLoader::LoadAsset(ObjectPath) == nullptr, "%s was refused but loaded", *ObjectPath);
        return;
    }
    FUZZ_CHECK(FContentAssetLoader::IsContentPath(PackageName), "%s parsed to %s", *ObjectPath, *PackageName);
    const std::filesystem::path File(FContentAssetLoader::PackageNameToFilename(PackageName).ToStdString());
    FUZZ_CHECK(FFuzzProject::IsInside(File, FFuzzProject::ContentDir()), "%s reads %s", *ObjectPath, File.c_str());
    FUZZ_CHECK(File.extension() == ".asset" && File.stem().string() == ObjectName.ToStdString(),
               "%s reads %s for the object %s", *ObjectPath, File.c_str(), *ObjectName);
    if (UObject* Loaded = FContentAssetLoader::LoadAsset(ObjectPath))
    {
        FUZZ_CHECK(std::filesystem::is_regular_file(File), "%s loaded without its file", *ObjectPath);
        FUZZ_CHECK(Loaded->GetName() == ObjectName && Loaded->GetOutermost()->GetName() == PackageName,
                   "%s loaded as %s", *ObjectPath, *Loaded->GetPathName());
    }
}

/** A text that reads makes only a concrete data asset, and sets no more values than it has lines. */
void CheckText(const FString& Text)
{
    FContentAssetLoader::FParsedAsset Parsed;
    if (!FContentAssetLoader::ParseAssetText(Text, Parsed))
    {
        return;
    }
    UClass* Class = Parsed.Class;
    FUZZ_CHECK(Class && Class->IsChildOf(UDataAsset::StaticClass()) && !Class->HasAnyClassFlags(EClassFlags::Abstract),
               "an asset of %s was accepted", Class ? *Class->GetName() : "no class");
    UObject* Asset = NewObject<UObject>(GetTransientPackage(), Class);
    const int32 Applied = FContentAssetLoader::ApplyValues(Asset, Parsed);
    FUZZ_CHECK(Applied >= 0 && Applied <= Parsed.Values.Num(), "%d values applied of %d", Applied, Parsed.Values.Num());
    Asset->MarkPendingKill();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const size_t LineEnd = Input.find('\n');
    CheckPath(FString(Input.substr(0, LineEnd)));
    CheckText(FString(LineEnd == std::string::npos ? std::string() : Input.substr(LineEnd + 1)));
    CollectGarbage();
    return 0;
}
