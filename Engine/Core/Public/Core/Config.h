#pragma once

#include "Core/Array.h"
#include "Core/KeyValueReader.h"
#include "Core/Map.h"
#include "Core/UnrealString.h"

/**
 * One ini file: sections of keys, each key holding one or more values in file order. "Key=Value" sets a key
 * (dropping earlier values), "+Key=Value" adds a value it does not hold yet, ".Key=Value" adds one even twice,
 * "-Key=Value" removes one, "!Key=" removes them all; a value in double quotes is kept without them; ";" and "#"
 * start comments (FKeyValueReader reads the text). A line that does not read is reported and skipped: a damaged
 * file gives the settings it still holds, never a failure.
 */
class FConfigFile
{
public:
    void ParseText(const FString& Text);
    /** As ParseText; SourceName (the file) names the text in the messages about lines that do not read. */
    void ParseText(const FString& Text, const FString& SourceName);
    /** Reads and parses Path; false when the file cannot be read (the file stays empty). */
    bool Load(const FString& Path);

    const FString* FindValue(const FString& Section, const FString& Key) const;
    TArray<FString> FindValues(const FString& Section, const FString& Key) const;
    bool HasSection(const FString& Section) const { return Sections.Contains(Section); }

    /** The file the text came from (as given to ParseText or Load), for messages. */
    const FString& GetSourceName() const { return SourceName; }
    /** The line of the first value Value of Key, for messages; 0 when the section has no such value. */
    int32 FindValueLine(const FString& Section, const FString& Key, const FString& Value) const;

private:
    /** One value of a key, with the line it came from. */
    struct FValue
    {
        FString Key;
        FString Value;
        int32 Line = 0;
    };
    using FSection = TArray<FValue>;

    /** Applies one line as read (set, add, remove, clear the key's values) to its section. */
    static void ApplyEntry(FSection& Section, const FKeyValueReader::FEntry& Entry);

    TMap<FString, FSection> Sections;
    FString SourceName;
};

/** The engine's configuration: the loaded ini files, by the names GEngineIni, GGameIni and GInputIni. */
class FConfigCacheIni
{
public:
    /** Loads Config/Default<Name>.ini of the project for each of the engine's categories. */
    void LoadProjectConfig(const FString& ConfigDir);

    /** Adds or replaces a file under Filename, as the engine does for its categories. */
    void SetFile(const FString& Filename, FConfigFile File) { Files.Add(Filename, std::move(File)); }
    FConfigFile* FindConfigFile(const FString& Filename) { return Files.Find(Filename); }

    bool GetString(const FString& Section, const FString& Key, FString& OutValue, const FString& Filename) const;
    bool GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues,
                  const FString& Filename) const;
    bool GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Filename) const;
    bool GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Filename) const;
    bool GetFloat(const FString& Section, const FString& Key, float& OutValue, const FString& Filename) const;

private:
    TMap<FString, FConfigFile> Files;
};

/** The engine's configuration cache; exists from static initialisation, filled at engine start. */
extern FConfigCacheIni* GConfig;
/** The names under which the engine, game and input configurations are kept. */
extern const FString GEngineIni;
extern const FString GGameIni;
extern const FString GInputIni;
