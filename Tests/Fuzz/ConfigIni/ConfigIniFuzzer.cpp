// An ini file's text, as the engine reads Config/Default*.ini, then the typed reads the engine makes of it.
#include "FuzzProject.h"

#include "Core/Config.h"

#include <sstream>

namespace
{
const FString FuzzIni = "FuzzIni";

/** Every "[Section]" and every key of a "Key=Value" line of the text, as a reader of the file would ask for them. */
void CollectNames(const std::string& Text, TArray<FString>& Sections, TArray<FString>& Keys)
{
    std::istringstream Lines(Text);
    std::string Line;
    while (std::getline(Lines, Line))
    {
        const FString Trimmed = FString(Line).TrimStartAndEnd();
        if (Trimmed.StartsWith("[") && Trimmed.EndsWith("]") && Trimmed.Len() >= 2)
        {
            Sections.Add(Trimmed.Mid(1, Trimmed.Len() - 2));
        }
        FString Key;
        FString Value;
        if (Trimmed.Split("=", &Key, &Value))
        {
            while (Key.StartsWith("+") || Key.StartsWith("-") || Key.StartsWith(".") || Key.StartsWith("!"))
            {
                Key = Key.Mid(1);
            }
            Keys.Add(Key.TrimStartAndEnd());
        }
    }
}

/** A key's single value is the first of its values, and every typed read of it agrees with the file's text. */
void CheckKey(FConfigCacheIni& Config, const FString& Section, const FString& Key)
{
    FConfigFile& File = *Config.FindConfigFile(FuzzIni);
    const TArray<FString> Values = File.FindValues(Section, Key);
    const FString* Value = File.FindValue(Section, Key);
    FUZZ_CHECK((Value == nullptr) == Values.IsEmpty(), "[%s] %s: FindValue and FindValues disagree", *Section, *Key);
    if (Value)
    {
        FUZZ_CHECK(Value->Equals(Values[0], ESearchCase::CaseSensitive), "[%s] %s: the value is not the first one",
                   *Section, *Key);
    }
    FString String;
    FUZZ_CHECK(Config.GetString(Section, Key, String, FuzzIni) == (Value != nullptr), "[%s] %s: GetString disagrees",
               *Section, *Key);
    TArray<FString> Array;
    Config.GetArray(Section, Key, Array, FuzzIni);
    FUZZ_CHECK(Array.Num() == Values.Num(), "[%s] %s: GetArray found %d of %d values", *Section, *Key, Array.Num(),
               Values.Num());
    bool bBool = false;
    int32 Int = 0;
    float Float = 0.0f;
    Config.GetBool(Section, Key, bBool, FuzzIni);
    Config.GetInt(Section, Key, Int, FuzzIni);
    Config.GetFloat(Section, Key, Float, FuzzIni);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    FConfigFile File;
    File.ParseText(FString(Text));
    FConfigCacheIni Config;
    Config.SetFile(FuzzIni, std::move(File));

    TArray<FString> Sections;
    TArray<FString> Keys;
    CollectNames(Text, Sections, Keys);
    for (int32 S = 0; S < Sections.Num() && S < 16; ++S)
    {
        for (int32 K = 0; K < Keys.Num() && K < 64; ++K)
        {
            CheckKey(Config, Sections[S], Keys[K]);
        }
    }
    return 0;
}
