/*
 * Fills a world from a text map. LoadMap turns a content path into a file name and reads the file,
 * then LoadMapText splits the text into sections and applies them in file order. A world settings
 * section may override the game mode, and each actor section becomes one spawned actor. Bad lines
 * and sections are reported on stderr and skipped, so one mistake does not stop the rest of the
 * map.
 */
#include "Engine/MapLoader.h"

#include "Core/Array.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Actor.h"
#include "Engine/ContentAssetLoader.h"
#include "Engine/GameModeBase.h"
#include "Engine/World.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
// One bracketed section of the map, kept as raw text until it is applied.
struct FActorSection
{
    // Line of the section header, counted from 1. Messages about any value in the section quote
    // this line.
    int32 Line = 0;
    /** The level's own settings rather than an actor. */
    bool bWorldSettings = false;
    // Pairs in file order with duplicates kept, so whoever reads them decides which one wins.
    TArray<TPair<FString, FString>> Values;
};

// Reads the whole file, or returns false if it cannot be opened, is larger than MaxMapFileSize or
// contains a zero byte. An empty file succeeds with empty text.
bool ReadMapFile(const FString& Filename, FString& OutText)
{
    // Opened at the end so that tellg gives the size before anything is read; the seek below
    // returns to the start.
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
    // A zero byte means the file is not plain text, and C-string handling would stop at it.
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
    // Empty parts are kept so they count: "1,,2,3" gives four parts and fails, where dropping the
    // gap would have passed it as three.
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

// Splits the text into actor and world settings sections. Blank lines and those starting with ; or
// # are comments, and header names ignore case.
TArray<FActorSection> ParseSections(const FString& Text, const FString& MapName)
{
    TArray<FActorSection> Sections;
    TArray<FString> Lines;
    // Empty lines are kept so that Index + 1 stays the true line number in messages.
    Text.Replace("\r", "").ParseIntoArray(Lines, "\n", false);
    bool bInActor = false;
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        const FString Line = Lines[Index].TrimStartAndEnd();
        if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
        {
            continue;
        }
        if (Line.StartsWith("["))
        {
            const bool bWorldSettings = Line.Equals("[WorldSettings]", ESearchCase::IgnoreCase);
            // Becomes false on an unknown header, so the lines under it are skipped too and do not
            // leak into the section before.
            bInActor = bWorldSettings || Line.Equals("[Actor]", ESearchCase::IgnoreCase);
            if (bInActor)
            {
                Sections.Add(FActorSection{Index + 1, bWorldSettings, {}});
            }
            else
            {
                std::fprintf(stderr, "Map %s line %d: skipping unknown section %s\n", *MapName, Index + 1, *Line);
            }
            continue;
        }
        FString Key;
        FString Value;
        // Tests bInActor first, so a key=value line before the first header is also skipped.
        if (!bInActor || !Line.Split("=", &Key, &Value))
        {
            std::fprintf(stderr, "Map %s line %d: skipping a line outside an [Actor] section or without '='\n",
                         *MapName, Index + 1);
            continue;
        }
        // Last() has an entry here, because bInActor is true only after a section was added.
        Sections.Last().Values.Add({Key.TrimStartAndEnd(), Value.TrimStartAndEnd()});
    }
    return Sections;
}

// Returns the first match, or null. The pointer refers into Section and must not outlive it.
const FString* FindValue(const FActorSection& Section, const char* Key)
{
    const auto* Found =
        Section.Values.FindByPredicate([Key](const TPair<FString, FString>& P) { return P.Key == Key; });
    return Found ? &Found->Value : nullptr;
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
    for (const TPair<FString, FString>& Pair : Section.Values)
    {
        // Any other key gives null and shares the message below with an unknown class or one that
        // is not a game mode.
        UClass* GameMode = Pair.Key == "DefaultGameMode" ? FindObject<UClass>(Pair.Value) : nullptr;
        if (GameMode && GameMode->IsChildOf(AGameModeBase::StaticClass()))
        {
            // With several valid entries the last one wins.
            World->GameModeOverride = GameMode;
            continue;
        }
        std::fprintf(stderr, "Map %s line %d: skipping the world setting %s=%s\n", *MapName, Section.Line, *Pair.Key,
                     *Pair.Value);
        bApplied = false;
    }
    return bApplied;
}

// Spawns one actor and then applies its tags and properties. Only a missing or unknown class, or a
// refused spawn, loses the actor; an unreadable location or rotation is reported and the actor is
// still placed.
bool PlaceActor(UWorld* World, const FActorSection& Section, const FString& MapName)
{
    const FString* ClassPath = FindValue(Section, "Class");
    UClass* Class = ClassPath ? FindActorClass(*ClassPath) : nullptr;
    if (!Class)
    {
        std::fprintf(stderr, "Map %s line %d: skipping an actor without a known actor class\n", *MapName, Section.Line);
        return false;
    }
    FVector Location;
    FRotator Rotation;
    FActorSpawnParameters Params;
    TArray<FName> Tags;
    FContentAssetLoader::FParsedAsset Properties;
    for (const TPair<FString, FString>& Pair : Section.Values)
    {
        bool bRead = true;
        if (Pair.Key == "Class")
        {
            // Already resolved above through FindValue, so it must not end up among the
            // properties.
            continue;
        }
        if (Pair.Key == "Name")
        {
            Params.Name = FName(Pair.Value);
        }
        else if (Pair.Key == "Location")
        {
            bRead = ParseTriple(Pair.Value, Location.X, Location.Y, Location.Z);
        }
        else if (Pair.Key == "Rotation")
        {
            // The order is pitch, yaw, roll, so "0,90,0" turns the actor by a yaw of 90.
            bRead = ParseTriple(Pair.Value, Rotation.Pitch, Rotation.Yaw, Rotation.Roll);
        }
        else if (Pair.Key == "Tags")
        {
            TArray<FString> Names;
            // Empty names are dropped here, so "a,,b" gives two tags.
            Pair.Value.ParseIntoArray(Names, ",", true);
            for (const FString& TagName : Names)
            {
                Tags.Add(FName(TagName.TrimStartAndEnd()));
            }
        }
        else
        {
            // Every key not handled above is taken as a property of the actor and applied after
            // the spawn.
            Properties.Values.Add(Pair);
        }
        if (!bRead)
        {
            std::fprintf(stderr, "Map %s line %d: skipping %s=%s: not three numbers\n", *MapName, Section.Line,
                         *Pair.Key, *Pair.Value);
        }
    }
    AActor* Actor = World->SpawnActor(Class, &Location, &Rotation, Params);
    if (!Actor)
    {
        std::fprintf(stderr, "Map %s line %d: the world refused the actor\n", *MapName, Section.Line);
        return false;
    }
    Actor->Tags.Append(Tags);
    Properties.Class = Class;
    // Has to follow the spawn, as the values are written to the live actor over its class
    // defaults.
    FContentAssetLoader::ApplyValues(Actor, Properties);
    return true;
}
} // namespace

// Returns the number of actors placed; world settings do not count. World must not be null, since
// the sections use it unchecked; LoadMap tests it before calling.
int32 FMapLoader::LoadMapText(UWorld* World, const FString& Text, const FString& MapNameForMessages)
{
    int32 Placed = 0;
    for (const FActorSection& Section : ParseSections(Text, MapNameForMessages))
    {
        if (Section.bWorldSettings)
        {
            ApplyWorldSettings(World, Section, MapNameForMessages);
            continue;
        }
        Placed += PlaceActor(World, Section, MapNameForMessages) ? 1 : 0;
    }
    return Placed;
}

int32 FMapLoader::LoadMap(UWorld* World, const FString& MapPath)
{
    FString PackageName;
    FString ObjectName;
    if (!World || !FContentAssetLoader::ParseObjectPath(MapPath, PackageName, ObjectName))
    {
        std::fprintf(stderr, "Map %s: not a content path; nothing loaded\n", *MapPath);
        return 0;
    }
    // Cuts the prefix by its length of 6: a package name of /Game/Maps/Arena leaves Maps/Arena and
    // gives Maps/Arena.map under the content directory.
    const FString Filename = FPaths::ProjectContentDir() + PackageName.Mid(FString("/Game/").Len()) + ".map";
    FString Text;
    if (!ReadMapFile(Filename, Text))
    {
        std::fprintf(stderr, "Map %s: %s cannot be read; nothing loaded\n", *MapPath, *Filename);
        // Zero is also the result for a readable map that places no actors, so only the message
        // tells the two apart.
        return 0;
    }
    return LoadMapText(World, Text, MapPath);
}
