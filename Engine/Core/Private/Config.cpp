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

void FConfigFile::ParseText(const FString& Text)
{
    TArray<FString> Lines;
    Text.Replace("\r", "").ParseIntoArray(Lines, "\n", true);
    FSection* Current = nullptr;
    for (const FString& RawLine : Lines)
    {
        const FString Line = RawLine.TrimStartAndEnd();
        if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
        {
            continue;
        }
        if (Line.StartsWith("["))
        {
            Current = Line.EndsWith("]") && Line.Len() > 2 ? &Sections.FindOrAdd(Line.Mid(1, Line.Len() - 2)) : nullptr;
            continue;
        }
        if (Current)
        {
            ApplyLine(*Current, Line);
        }
    }
}

void FConfigFile::ApplyLine(FSection& Section, const FString& Line)
{
    FString Key;
    FString Value;
    if (!Line.Split("=", &Key, &Value))
    {
        return;
    }
    const char Operation = Key.IsEmpty() ? '\0' : Key[0];
    if (Operation == '+' || Operation == '-' || Operation == '.' || Operation == '!')
    {
        Key = Key.Mid(1);
    }
    Key = Key.TrimStartAndEnd();
    Value = Value.TrimStartAndEnd();
    if (Value.Len() >= 2 && Value.StartsWith("\"") && Value.EndsWith("\""))
    {
        Value = Value.Mid(1, Value.Len() - 2);
    }
    if (Key.IsEmpty())
    {
        return;
    }
    const auto SameKey = [&Key](const TPair<FString, FString>& Entry) { return Entry.Key == Key; };
    switch (Operation)
    {
    case '+':
        if (!Section.ContainsByPredicate([&](const TPair<FString, FString>& E)
                                         { return SameKey(E) && E.Value.Equals(Value); }))
        {
            Section.Add({Key, Value});
        }
        break;
    case '.':
        Section.Add({Key, Value});
        break;
    case '-':
        Section.RemoveAll([&](const TPair<FString, FString>& E) { return SameKey(E) && E.Value.Equals(Value); });
        break;
    case '!':
        Section.RemoveAll(SameKey);
        break;
    default:
        Section.RemoveAll(SameKey);
        Section.Add({Key, Value});
        break;
    }
}

bool FConfigFile::Load(const FString& Path)
{
    std::ifstream Stream(FPlatformFile::ToNativePath(Path), std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    ParseText(FString(Buffer.str()));
    return true;
}

const FString* FConfigFile::FindValue(const FString& Section, const FString& Key) const
{
    const FSection* Found = Sections.Find(Section);
    if (!Found)
    {
        return nullptr;
    }
    const auto* Entry = Found->FindByPredicate([&Key](const TPair<FString, FString>& E) { return E.Key == Key; });
    return Entry ? &Entry->Value : nullptr;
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
    OutValue = Text == "True" || Text == "1" || Text == "Yes" || Text == "On";
    return true;
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Filename) const
{
    FString Text;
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
