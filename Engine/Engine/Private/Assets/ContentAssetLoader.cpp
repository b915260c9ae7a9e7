/*
 * Turns /Game/ paths into files below the project's content folder, and the text of those files
 * into data asset objects. LoadAsset shows the whole path: ParseObjectPath checks the name, an
 * object that already exists is returned, otherwise ReadAssetFile fills an FParsedAsset and
 * ApplyValues copies its values into a new object. Parsing refuses a file as a whole, while
 * applying skips single bad values and goes on. FindAssetPackages and ReadAssetClass inspect files
 * without creating assets. A static initializer registers LoadAsset as the object loader.
 */
#include "Engine/Assets/ContentAssetLoader.h"

#include "Core/KeyValueReader.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/DataAsset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace
{
const FString ContentRoot("/Game/");
const FString AssetExtension(".asset");
constexpr int32 MaxPathLength = 512;

bool IsNameCharacter(char Character)
{
    // Plain ASCII ranges keep the answer independent of the locale. The dot is left out, which
    // lets ParseObjectPath read a dot as the start of the object name.
    return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
           (Character >= '0' && Character <= '9') || Character == '_' || Character == '-';
}

/** One folder or file name: not empty and only name characters (so never "." or ".."). */
bool IsSafeSegment(const FString& Segment)
{
    if (Segment.IsEmpty())
    {
        return false;
    }
    for (int32 Index = 0; Index < Segment.Len(); ++Index)
    {
        if (!IsNameCharacter(Segment[Index]))
        {
            return false;
        }
    }
    return true;
}

/** "/Game/A/B" with safe segments; OutLast is "B". "/Game" alone is the root folder when bAllowRoot. */
bool IsSafeContentFolder(const FString& Path, bool bAllowRoot, FString* OutLast = nullptr)
{
    if (Path.Len() > MaxPathLength)
    {
        return false;
    }
    // OutLast stays untouched for the root, which has no last segment.
    if (bAllowRoot && (Path.Equals("/Game") || Path.Equals("/Game/")))
    {
        return true;
    }
    if (!Path.StartsWith(ContentRoot, ESearchCase::CaseSensitive))
    {
        return false;
    }
    const FString Rest = Path.Mid(ContentRoot.Len());
    TArray<FString> Segments;
    // Empty pieces are kept, so "/Game/A//B" and "/Game/A/" each yield an empty segment that
    // IsSafeSegment refuses.
    Rest.ParseIntoArray(Segments, "/", false);
    if (Segments.IsEmpty())
    {
        return false;
    }
    for (const FString& Segment : Segments)
    {
        if (!IsSafeSegment(Segment))
        {
            return false;
        }
    }
    if (OutLast)
    {
        *OutLast = Segments.Last();
    }
    return true;
}

/** A class content may make assets of. */
UClass* FindAssetClass(const FString& ClassPath)
{
    UClass* Class = FindObject<UClass>(ClassPath);
    // NewObject has to create an instance later, so abstract classes, interfaces and classes
    // without a constructor are turned down here.
    if (!Class || !Class->IsChildOf(UDataAsset::StaticClass()) ||
        Class->HasAnyClassFlags(EClassFlags::Abstract | EClassFlags::Interface) || !Class->GetClassConstructor())
    {
        return nullptr;
    }
    return Class;
}

// Leaves OutText alone on failure; an oversized file is refused rather than cut short.
bool ReadFileText(const FString& Filename, FString& OutText)
{
    std::error_code Error;
    const std::filesystem::path Path = FPlatformFile::ToNativePath(Filename);
    // is_regular_file follows links and would accept a link to a regular file, so is_symlink has
    // to be asked as well.
    if (!std::filesystem::is_regular_file(Path, Error) || std::filesystem::is_symlink(Path, Error))
    {
        return false;
    }
    const std::uintmax_t Size = std::filesystem::file_size(Path, Error);
    if (Error || Size > static_cast<std::uintmax_t>(FContentAssetLoader::MaxAssetFileSize))
    {
        return false;
    }
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        return false;
    }
    // The extra parentheses around the first argument stop this line from being parsed as a
    // function declaration.
    std::string Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    if (File.bad())
    {
        return false;
    }
    OutText = FString(std::move(Bytes));
    return true;
}
} // namespace

bool FContentAssetLoader::IsContentPath(const FString& Path)
{
    return Path.StartsWith(ContentRoot, ESearchCase::CaseSensitive);
}

// Gives package "/Game/Input/IA_Jump" and object "IA_Jump" for both "/Game/Input/IA_Jump" and
// "/Game/Input/IA_Jump.IA_Jump". An object name that differs from the file name, even in case, is
// refused. The outputs are written only on success.
bool FContentAssetLoader::ParseObjectPath(const FString& ObjectPath, FString& OutPackageName, FString& OutObjectName)
{
    FString PackageName = ObjectPath;
    FString ObjectName;
    const bool bHasObjectName = ObjectPath.Split(".", &PackageName, &ObjectName);
    FString FileName;
    if (!IsSafeContentFolder(PackageName, false, &FileName))
    {
        return false;
    }
    if (bHasObjectName && !ObjectName.Equals(FileName, ESearchCase::CaseSensitive))
    {
        return false;
    }
    OutPackageName = PackageName;
    OutObjectName = FileName;
    return true;
}

FString FContentAssetLoader::PackageNameToFilename(const FString& PackageName)
{
    // Cuts off the length of "/Game/" without looking at it, so the name must have passed
    // ParseObjectPath. "/Game/Input/IA_Jump" becomes the content folder plus
    // "Input/IA_Jump.asset".
    return FPaths::ProjectContentDir() + PackageName.Mid(ContentRoot.Len()) + AssetExtension;
}

bool FContentAssetLoader::ParseAssetText(const FString& Text, FParsedAsset& Out)
{
    return ReadAssetText(Text, "asset text", Out);
}

bool FContentAssetLoader::ReadAssetText(const FString& Text, const FString& SourceName, FParsedAsset& Out)
{
    // The size is tested here too because ParseAssetText passes in text that did not come through
    // ReadFileText.
    if (Text.Len() > MaxAssetFileSize || Text.ToStdString().find('\0') != std::string::npos)
    {
        FKeyValueReader::ReportSkipped(SourceName, 0, "the whole asset: it is too large or holds NUL bytes");
        return false;
    }
    const FKeyValueReader::FFormat AssetFormat{.bSections = false, .bOperations = false, .bNameKeys = true};
    const FKeyValueReader::FResult Read = FKeyValueReader::Read(Text, SourceName, AssetFormat);
    // A half-read asset would be content that nobody wrote: one bad line refuses the file.
    bool bRead = Read.Problems.IsEmpty();
    FParsedAsset Parsed;
    Parsed.SourceName = SourceName;
    // The loop runs even after read problems, so faults in the Class line are reported in the same
    // pass. Class may stand anywhere in the file, since values are only collected here and applied
    // later. Sections[0] relies on the reader returning a section even when bSections is false.
    for (const FKeyValueReader::FEntry& Entry : Read.Sections[0].Entries)
    {
        if (!Entry.Key.Equals("Class", ESearchCase::IgnoreCase))
        {
            Parsed.Values.Add(TPair<FString, FString>{Entry.Key, Entry.Value});
            // ValueLines must stay parallel to Values, because ApplyValues uses one index for
            // both.
            Parsed.ValueLines.Add(Entry.Line);
        }
        else if (Parsed.Class)
        {
            FKeyValueReader::ReportSkipped(SourceName, Entry.Line, "a second Class line");
            bRead = false;
        }
        else
        {
            Parsed.Class = FindAssetClass(Entry.Value);
            if (!Parsed.Class)
            {
                FKeyValueReader::ReportSkipped(
                    SourceName, Entry.Line, "Class " + Entry.Value + " is not a registered, concrete data asset class");
                bRead = false;
            }
        }
    }
    // Asked only when nothing else failed, so a rejected Class line is not reported as a missing
    // one too.
    if (bRead && !Parsed.Class)
    {
        FKeyValueReader::ReportSkipped(SourceName, 0, "no Class line");
        bRead = false;
    }
    if (!bRead)
    {
        FKeyValueReader::ReportSkipped(SourceName, 0, "the whole asset: it does not read as a whole");
        return false;
    }
    Out = std::move(Parsed);
    return true;
}

// Returns how many values were accepted. A bad pair is reported and passed over, so three pairs
// with one unknown name give 2. Object must not be null.
int32 FContentAssetLoader::ApplyValues(UObject* Object, const FParsedAsset& Parsed)
{
    const bool bLinesKnown = !Parsed.SourceName.IsEmpty() && Parsed.ValueLines.Num() == Parsed.Values.Num();
    const FString SourceName = bLinesKnown ? Parsed.SourceName : Object->GetPathName();
    int32 Applied = 0;
    for (int32 Index = 0; Index < Parsed.Values.Num(); ++Index)
    {
        const TPair<FString, FString>& Pair = Parsed.Values[Index];
        const int32 Line = bLinesKnown ? Parsed.ValueLines[Index] : 0;
        FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Pair.Key));
        // EditConst and Transient properties are refused even when they also carry Edit.
        const bool bEditable = Property && Property->HasAnyPropertyFlags(EPropertyFlags::Edit) &&
                               !Property->HasAnyPropertyFlags(EPropertyFlags::EditConst | EPropertyFlags::Transient);
        if (!bEditable)
        {
            FKeyValueReader::ReportSkipped(SourceName, Line,
                                           Object->GetClass()->GetName() + " has no editable property " + Pair.Key);
            continue;
        }
        if (!Property->ImportText(Pair.Value, Property->ContainerPtrToValuePtr<void>(Object)))
        {
            FKeyValueReader::ReportSkipped(
                SourceName, Line, Pair.Key + "=" + Pair.Value + " is not a value of type " + Property->GetCPPType());
            continue;
        }
        ++Applied;
    }
    return Applied;
}

bool FContentAssetLoader::ReadAssetFile(const FString& PackageName, FParsedAsset& Out)
{
    FString Text;
    const FString Filename = PackageNameToFilename(PackageName);
    return ReadFileText(Filename, Text) && ReadAssetText(Text, Filename, Out);
}

UObject* FContentAssetLoader::LoadAsset(const FString& ObjectPath)
{
    FString PackageName;
    FString ObjectName;
    if (!ParseObjectPath(ObjectPath, PackageName, ObjectName))
    {
        return nullptr;
    }
    // Looking for an existing object first keeps one object per path: a second load returns the
    // same pointer without reading the file.
    if (UObject* Existing = StaticFindObject(nullptr, PackageName + "." + ObjectName))
    {
        // A destroyed asset that the collector has not freed yet cannot be loaded again until it has.
        return IsValid(Existing) ? Existing : nullptr;
    }
    FParsedAsset Parsed;
    if (!ReadAssetFile(PackageName, Parsed))
    {
        return nullptr;
    }
    // The object is created before its values are applied, so a value that refers back to this
    // path meets it in the check above instead of loading the file again. Rejected values do not
    // fail the load, as the count from ApplyValues is not used.
    UObject* Asset = NewObject<UObject>(FindOrCreatePackage(PackageName), Parsed.Class, FName(ObjectName), RF_Public);
    ApplyValues(Asset, Parsed);
    return Asset;
}

// Parses the entire file to learn its class, so text that LoadAsset would refuse gives null here
// too.
UClass* FContentAssetLoader::ReadAssetClass(const FString& PackageName)
{
    FString Checked;
    FString ObjectName;
    FParsedAsset Parsed;
    if (!ParseObjectPath(PackageName, Checked, ObjectName) || !ReadAssetFile(Checked, Parsed))
    {
        return nullptr;
    }
    return Parsed.Class;
}

TArray<FString> FContentAssetLoader::FindAssetPackages(const FString& ContentFolder)
{
    TArray<FString> Packages;
    if (!IsSafeContentFolder(ContentFolder, true))
    {
        return Packages;
    }
    FString Relative = ContentFolder.Mid(FString("/Game").Len());
    // The leading slash has to go, because joining an absolute path with / would replace
    // ContentDir. "/Game/Input" leaves "/Input", then "Input"; the root leaves an empty string.
    while (Relative.StartsWith("/"))
    {
        Relative = Relative.Mid(1);
    }
    const std::filesystem::path ContentDir = FPlatformFile::ToNativePath(FPaths::ProjectContentDir());
    const std::filesystem::path Folder = ContentDir / FPlatformFile::ToNativePath(Relative);
    std::error_code Error;
    if (!std::filesystem::is_directory(Folder, Error))
    {
        return Packages;
    }
    std::vector<std::string> Found;
    std::filesystem::recursive_directory_iterator It(Folder, std::filesystem::directory_options::skip_permission_denied,
                                                     Error);
    for (; !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error))
    {
        const std::filesystem::directory_entry& Entry = *It;
        // A separate error code lets one unreadable entry be skipped without ending the walk,
        // which stops once Error is set.
        std::error_code EntryError;
        if (Entry.is_symlink(EntryError) || !Entry.is_regular_file(EntryError) ||
            Entry.path().extension() != AssetExtension.ToStdString())
        {
            continue;
        }
        std::filesystem::path InContent = Entry.path().lexically_relative(ContentDir);
        InContent.replace_extension();
        const FString PackageName = ContentRoot + FPlatformFile::FromNativePath(InContent);
        FString Checked;
        FString ObjectName;
        // Drops files whose names LoadAsset would refuse, such as one with a space.
        if (ParseObjectPath(PackageName, Checked, ObjectName))
        {
            Found.push_back(Checked.ToStdString());
        }
    }
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(Found.begin(), Found.end());
    for (const std::string& PackageName : Found)
    {
        Packages.Add(FString(PackageName));
    }
    return Packages;
}

namespace
{
/** Object references in text ("/Game/Input/IA_Jump") load the content asset they name. */
const bool bContentLoaderRegistered = []
{
    // The constant exists so that its initializer makes this call during static initialization,
    // without any explicit setup step.
    SetObjectLoader(&FContentAssetLoader::LoadAsset);
    return true;
}();
} // namespace
