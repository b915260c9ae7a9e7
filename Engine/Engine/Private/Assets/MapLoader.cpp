/*
 * Reads map text and spawns the actors it describes into a world. LoadMap checks the path and
 * reads the file, then LoadMapText walks the sections in file order: PlaceActor spawns one actor
 * per [Actor] section, and ApplyWorldSettings sets the world's game mode override. Faults are
 * reported and passed over one by one, so a damaged map still loads what it can.
 * DescribeMapProblem makes the same path and file checks without needing a world.
 */
#include "Engine/Assets/MapLoader.h"

#include "Core/Array.h"
#include "Core/KeyValueReader.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Assets/ContentAssetLoader.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/GameFramework/GameModeBase.h"
#include "Engine/World/World.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
using FActorSection = FKeyValueReader::FSection;
using FEntry = FKeyValueReader::FEntry;

// Opening at the end makes tellg give the size, so the limit is checked before any content is
// read; the seek back to 0 is needed before copying. An empty file counts as success and gives
// empty text.
bool ReadMapFile(const FString& Filename, FString& OutText)
{
    std::ifstream Stream(FPlatformFile::ToNativePath(Filename), std::ios::binary | std::ios::ate);
    if (!Stream)
    {
        return false;
    }
    const std::streamoff Size = Stream.tellg();
    if (Size < 0 || Size > FMapLoader::MaxMapFileSize)
    {
        return false;
    }
    Stream.seekg(0);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    const std::string Bytes = Buffer.str();
    if (Bytes.find('\0') != std::string::npos)
    {
        return false;
    }
    OutText = FString(Bytes);
    return true;
}

/** Reads "A,B,C" as three floats; false unless there are exactly three numbers. */
bool ParseTriple(const FString& Text, float& OutA, float& OutB, float& OutC)
{
    TArray<FString> Parts;
    // Empty parts are kept, so "1,,3" still counts as three and then fails on its empty middle
    // part, while "1,2" fails on the count.
    if (Text.ParseIntoArray(Parts, ",", false) != 3)
    {
        return false;
    }
    float* Outputs[] = {&OutA, &OutB, &OutC};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        const FString Part = Parts[Index].TrimStartAndEnd();
        if (!Part.IsNumeric())
        {
            return false;
        }
        *Outputs[Index] = FCString::Atof(*Part);
    }
    return true;
}

/** The level's own settings rather than an actor. */
bool IsWorldSettings(const FActorSection& Section)
{
    return Section.Name.Equals("WorldSettings", ESearchCase::IgnoreCase);
}

/** The map's [Actor] and [WorldSettings] sections in file order; any other section is reported and skipped. */
TArray<FActorSection> ParseSections(const FString& Text, const FString& MapName)
{
    // The reader's Problems list is not consulted here, so a bad line does not refuse the map as
    // it would an asset.
    const FKeyValueReader::FFormat MapFormat{.bSections = true, .bOperations = false, .bNameKeys = true};
    FKeyValueReader::FResult Read = FKeyValueReader::Read(Text, MapName, MapFormat);
    TArray<FActorSection> Actors;
    for (FActorSection& Section : Read.Sections)
    {
        if (Section.Name.Equals("Actor", ESearchCase::IgnoreCase) || IsWorldSettings(Section))
        {
            // Moving is possible because Read is a local copy, but the section must not be used
            // afterwards; the continue ensures that.
            Actors.Add(std::move(Section));
            continue;
        }
        FKeyValueReader::ReportSkipped(MapName, Section.Line,
                                       "the unknown section [" + Section.Name + "] and its lines");
    }
    return Actors;
}

// Returns the first match or null. The pointer leads into Section and is valid only as long as its
// entries are.
const FEntry* FindEntry(const FActorSection& Section, const char* Key)
{
    return Section.Entries.FindByPredicate([Key](const FEntry& Entry) { return Entry.Key == Key; });
}

UClass* FindActorClass(const FString& ClassPath)
{
    UClass* Class = FindObject<UClass>(ClassPath);
    return Class && Class->IsChildOf(AActor::StaticClass()) ? Class : nullptr;
}

/** DefaultGameMode= names the level's game mode over the configured default. */
bool ApplyWorldSettings(UWorld* World, const FActorSection& Section, const FString& MapName)
{
    bool bApplied = true;
    for (const FEntry& Entry : Section.Entries)
    {
        // An unknown key, an unknown class and a class that is no game mode all end in the same
        // report below. If several lines are valid, the last one wins.
        UClass* GameMode = Entry.Key == "DefaultGameMode" ? FindObject<UClass>(Entry.Value) : nullptr;
        if (GameMode && GameMode->IsChildOf(AGameModeBase::StaticClass()))
        {
            World->GameModeOverride = GameMode;
            continue;
        }
        FKeyValueReader::ReportSkipped(MapName, Entry.Line, "the world setting " + Entry.Key + "=" + Entry.Value);
        bApplied = false;
    }
    return bApplied;
}

// Works in two steps: the class is looked up first, since nothing can be spawned without it, then
// the entries are sorted into spawn parameters and ordinary properties. Returns true once the
// actor exists, even if some of its values were rejected.
bool PlaceActor(UWorld* World, const FActorSection& Section, const FString& MapName)
{
    const FEntry* ClassEntry = FindEntry(Section, "Class");
    UClass* Class = ClassEntry ? FindActorClass(ClassEntry->Value) : nullptr;
    if (!Class)
    {
        FKeyValueReader::ReportSkipped(MapName, Section.Line, "an actor without a known actor class");
        return false;
    }
    FVector Location;
    FRotator Rotation;
    FActorSpawnParameters Params;
    TArray<FName> Tags;
    FContentAssetLoader::FParsedAsset Properties;
    // With the map as source and a line kept for each value, ApplyValues can report a bad property
    // at its line in the map.
    Properties.SourceName = MapName;
    for (const FEntry& Entry : Section.Entries)
    {
        bool bRead = true;
        if (Entry.Key == "Class")
        {
            continue;
        }
        if (Entry.Key == "Name")
        {
            Params.Name = FName(Entry.Value);
        }
        else if (Entry.Key == "Location")
        {
            bRead = ParseTriple(Entry.Value, Location.X, Location.Y, Location.Z);
        }
        else if (Entry.Key == "Rotation")
        {
            bRead = ParseTriple(Entry.Value, Rotation.Pitch, Rotation.Yaw, Rotation.Roll);
        }
        else if (Entry.Key == "Tags")
        {
            TArray<FString> Names;
            // Empty names are dropped here, so "a,,b" gives two tags.
            Entry.Value.ParseIntoArray(Names, ",", true);
            for (const FString& TagName : Names)
            {
                Tags.Add(FName(TagName.TrimStartAndEnd()));
            }
        }
        else
        {
            Properties.Values.Add(TPair<FString, FString>{Entry.Key, Entry.Value});
            Properties.ValueLines.Add(Entry.Line);
        }
        // Only a malformed Location or Rotation gets here with bRead false; the actor is still
        // spawned.
        if (!bRead)
        {
            FKeyValueReader::ReportSkipped(MapName, Entry.Line,
                                           Entry.Key + "=" + Entry.Value + " is not three numbers");
        }
    }
    AActor* Actor = World->SpawnActor(Class, &Location, &Rotation, Params);
    if (!Actor)
    {
        FKeyValueReader::ReportSkipped(MapName, Section.Line, "an actor that the world refused (is its name taken?)");
        return false;
    }
    // Tags and properties have to wait until the spawn has produced an object. Append keeps tags
    // the actor already has.
    Actor->Tags.Append(Tags);
    Properties.Class = Class;
    FContentAssetLoader::ApplyValues(Actor, Properties);
    return true;
}
} // namespace

// Returns the number of actors placed; world settings do not count. One [WorldSettings] and three
// [Actor] sections, one of them with an unknown class, give 2. World must not be null, which
// LoadMap checks for its own callers.
int32 FMapLoader::LoadMapText(UWorld* World, const FString& Text, const FString& MapNameForMessages)
{
    int32 Placed = 0;
    for (const FActorSection& Section : ParseSections(Text, MapNameForMessages))
    {
        if (IsWorldSettings(Section))
        {
            ApplyWorldSettings(World, Section, MapNameForMessages);
            continue;
        }
        Placed += PlaceActor(World, Section, MapNameForMessages) ? 1 : 0;
    }
    return Placed;
}

// An empty result means the file can be read, not that its sections are valid, as the text is not
// parsed.
FString FMapLoader::DescribeMapProblem(const FString& MapPath)
{
    FString PackageName;
    FString ObjectName;
    if (!FContentAssetLoader::ParseObjectPath(MapPath, PackageName, ObjectName))
    {
        return FString::Printf("%s is not a content path (/Game/...)", *MapPath);
    }
    // Has to match the file name built in LoadMap, or the check would speak of another file.
    // "/Game/Maps/Arena" becomes the content folder plus "Maps/Arena.map".
    const FString Filename = FPaths::ProjectContentDir() + PackageName.Mid(FString("/Game/").Len()) + ".map";
    FString Text;
    if (!ReadMapFile(Filename, Text))
    {
        return FString::Printf("%s cannot be read (missing, too large or not text)", *Filename);
    }
    return FString();
}

// A result of 0 can mean a refused path, an unreadable file or a map that placed no actors; the
// first two are also written to stderr.
int32 FMapLoader::LoadMap(UWorld* World, const FString& MapPath)
{
    FString PackageName;
    FString ObjectName;
    if (!World || !FContentAssetLoader::ParseObjectPath(MapPath, PackageName, ObjectName))
    {
        std::fprintf(stderr, "Map %s: not a content path; nothing loaded\n", *MapPath);
        return 0;
    }
    const FString Filename = FPaths::ProjectContentDir() + PackageName.Mid(FString("/Game/").Len()) + ".map";
    FString Text;
    if (!ReadMapFile(Filename, Text))
    {
        std::fprintf(stderr, "Map %s: %s cannot be read; nothing loaded\n", *MapPath, *Filename);
        return 0;
    }
    return LoadMapText(World, Text, MapPath);
}
