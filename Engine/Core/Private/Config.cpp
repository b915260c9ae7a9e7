/*
 * Parses ini text into sections of key and value entries and answers typed lookups by category,
 * section and key. FKeyValueReader turns the text into operations, which ParseText replays in
 * order, so later lines can add to, replace or remove what earlier ones left. FConfigCacheIni
 * holds the files by category, and GConfig points at the shared instance. Its getters return false
 * when the file, section or key is missing and, GetArray aside, then leave the output untouched.
 */
#include "Core/Config.h"

#include "Core/PlatformFile.h"

#include <fstream>
#include <sstream>

namespace
{
FConfigCacheIni GConfigInstance;
}

FConfigCacheIni* GConfig = &GConfigInstance;
const FString GEngineIni("Engine");
const FString GGameIni("Game");
const FString GInputIni("Input");

// Applies one line to the section. Key=A, +Key=B, +Key=B, .Key=B, -Key=A in turn leave B twice:
// the second + finds a match and adds nothing, the . adds regardless, and the - drops A.
void FConfigFile::ApplyEntry(FSection& Section, const FKeyValueReader::FEntry& Entry)
{
    // Quotes come off before comparing, so +Key="B" matches an existing B.
    const FString Value = FKeyValueReader::Unquote(Entry.Value);
    const auto SameKey = [&Entry](const FValue& Existing) { return Existing.Key == Entry.Key; };
    const auto SameValue = [&](const FValue& Existing) { return SameKey(Existing) && Existing.Value.Equals(Value); };
    switch (Entry.Operation)
    {
    case FKeyValueReader::EOperation::AddUnique:
        if (!Section.ContainsByPredicate(SameValue))
        {
            Section.Add({Entry.Key, Value, Entry.Line});
        }
        break;
    case FKeyValueReader::EOperation::Add:
        Section.Add({Entry.Key, Value, Entry.Line});
        break;
    case FKeyValueReader::EOperation::Remove:
        Section.RemoveAll(SameValue);
        break;
    case FKeyValueReader::EOperation::Clear:
        Section.RemoveAll(SameKey);
        break;
    case FKeyValueReader::EOperation::Set:
        Section.RemoveAll(SameKey);
        Section.Add({Entry.Key, Value, Entry.Line});
        break;
    }
}

void FConfigFile::ParseText(const FString& Text)
{
    ParseText(Text, "config text");
}

void FConfigFile::ParseText(const FString& Text, const FString& InSourceName)
{
    SourceName = InSourceName;
    const FKeyValueReader::FFormat IniFormat{.bSections = true, .bOperations = true, .bNameKeys = false};
    for (const FKeyValueReader::FSection& Read : FKeyValueReader::Read(Text, SourceName, IniFormat).Sections)
    {
        // A section that appears again, in this text or in a later ParseText on the same object,
        // continues the existing one instead of replacing it.
        FSection& Section = Sections.FindOrAdd(Read.Name);
        for (const FKeyValueReader::FEntry& Entry : Read.Entries)
        {
            ApplyEntry(Section, Entry);
        }
    }
}

bool FConfigFile::Load(const FString& Path)
{
    // Binary mode leaves CRLF endings as they are; the line splitter removes the carriage return.
    std::ifstream Stream(FPlatformFile::ToNativePath(Path), std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    ParseText(FString(Buffer.str()), Path);
    return true;
}

const FString* FConfigFile::FindValue(const FString& Section, const FString& Key) const
{
    const FSection* Found = Sections.Find(Section);
    if (!Found)
    {
        return nullptr;
    }
    // The first entry wins when a key has several values; FindValues returns them all in order.
    const FValue* Entry = Found->FindByPredicate([&Key](const FValue& E) { return E.Key == Key; });
    return Entry ? &Entry->Value : nullptr;
}

int32 FConfigFile::FindValueLine(const FString& Section, const FString& Key, const FString& Value) const
{
    const FSection* Found = Sections.Find(Section);
    const FValue* Entry =
        Found ? Found->FindByPredicate([&](const FValue& E) { return E.Key == Key && E.Value.Equals(Value); })
              : nullptr;
    // Line numbers start at 1, so 0 means that no such entry was found.
    return Entry ? Entry->Line : 0;
}

TArray<FString> FConfigFile::FindValues(const FString& Section, const FString& Key) const
{
    TArray<FString> Values;
    if (const FSection* Found = Sections.Find(Section))
    {
        for (const auto& Entry : *Found)
        {
            if (Entry.Key == Key)
            {
                Values.Add(Entry.Value);
            }
        }
    }
    return Values;
}

void FConfigCacheIni::LoadProjectConfig(const FString& ConfigDir)
{
    for (const FString* Category : {&GEngineIni, &GGameIni, &GInputIni})
    {
        FConfigFile File;
        // ConfigDir must end in a separator: "Config/" gives "Config/DefaultEngine.ini". The
        // result of Load is ignored, so a category without its file gets an empty FConfigFile.
        File.Load(ConfigDir + "Default" + *Category + ".ini");
        SetFile(*Category, std::move(File));
    }
}

bool FConfigCacheIni::GetString(const FString& Section, const FString& Key, FString& OutValue,
                                const FString& Filename) const
{
    const FConfigFile* File = Files.Find(Filename);
    const FString* Value = File ? File->FindValue(Section, Key) : nullptr;
    if (!Value)
    {
        return false;
    }
    OutValue = *Value;
    return true;
}

bool FConfigCacheIni::GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues,
                               const FString& Filename) const
{
    const FConfigFile* File = Files.Find(Filename);
    // Overwrites OutValues even on failure, so values the caller put there beforehand do not
    // survive.
    OutValues = File ? File->FindValues(Section, Key) : TArray<FString>();
    return !OutValues.IsEmpty();
}

bool FConfigCacheIni::GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Filename) const
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    // Any other text, a misspelling included, reads as false and still counts as found.
    OutValue = Text == "True" || Text == "1" || Text == "Yes" || Text == "On";
    return true;
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Filename) const
{
    FString Text;
    // Text that is not numeric is treated like a missing key, so a default already in OutValue
    // stays.
    if (!GetString(Section, Key, Text, Filename) || !Text.IsNumeric())
    {
        return false;
    }
    OutValue = FCString::Atoi(*Text);
    return true;
}

bool FConfigCacheIni::GetFloat(const FString& Section, const FString& Key, float& OutValue,
                               const FString& Filename) const
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename) || !Text.IsNumeric())
    {
        return false;
    }
    OutValue = FCString::Atof(*Text);
    return true;
}
