/*
 * Exercises FConfigFile and GConfig on ini text: parsing rules, array operations, damaged input,
 * source lines and lookup by category. The FConfigFileTest cases parse strings in memory, while
 * the ConfigFilesTest cases write real files into a temporary folder that SetUp makes and TearDown
 * removes. Single values are mostly read through ValueOrMissing and whole arrays are compared with
 * Strings. GConfig is a global object and nothing here resets it, so what the last test loads
 * stays in it for the rest of the process.
 */
#include "CoreTestPrinters.h"

#include "Core/Config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
TArray<FString> Strings(std::initializer_list<const char*> Texts)
{
    TArray<FString> Result;
    for (const char* Text : Texts)
    {
        Result.Add(Text);
    }
    return Result;
}

// Keeps an absent key apart from one with an empty value: FindValue gives null for the first,
// which becomes a marker text, while a line such as Empty= gives an empty string.
std::string ValueOrMissing(const FConfigFile& File, const char* Section, const char* Key)
{
    const FString* Value = File.FindValue(Section, Key);
    return Value ? Value->ToStdString() : "<missing>";
}

/** A folder of its own for each test, removed afterwards; tests run in parallel processes. */
class ConfigFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name separates the tests of one process, and the process id separates processes
        // that run the same test at the same time.
        Dir = std::filesystem::temp_directory_path() /
              ("CoreTests_" + std::string(Info->name()) + "_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same test name and process id may have left, so
        // the test starts from an empty folder.
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    FString Write(const std::string& Name, const std::string& Contents) const
    {
        const std::filesystem::path Path = Dir / Name;
        // Binary mode writes line endings and control bytes exactly as given. The unnamed stream
        // is destroyed at the end of this statement, which flushes and closes the file before its
        // path is handed out.
        std::ofstream(Path, std::ios::binary) << Contents;
        return FString(Path.string());
    }
    // Callers join a file name directly to this text, as in DirWithSlash() + "NotThere.ini", so
    // the slash must already be there.
    FString DirWithSlash() const { return FString(Dir.string() + "/"); }

    std::filesystem::path Dir;
};
} // namespace

TEST(FConfigFileTest, ReadsSectionsKeysAndComments)
{
    FConfigFile File;
    // The first section's lines end in CRLF and the second's in a bare LF, so a carriage return
    // left on a value would fail the comparisons below.
    File.ParseText("; leading comment\r\n"
                   "Orphan=before any section\r\n"
                   "[/Script/Engine.Engine]\r\n"
                   "  ClassName = /Script/MyGame.MyManager  \r\n"
                   "Empty=\r\n"
                   "Nested=(Path=\"/Game/Items\",Flag=True)\r\n"
                   ";Commented=1\r\n"
                   "   #Hashed=2\r\n"
                   "\r\n"
                   "[Other]\n"
                   "ClassName=Second\n"
                   "Replaced=1\n"
                   "Replaced=2\n");

    // Sections and keys match in any case, and blanks around key and value are dropped. A line is
    // split at its first '=' only, so Nested keeps the '=' signs inside its parentheses. ClassName
    // has a separate value in each section.
    const struct
    {
        const char* Section;
        const char* Key;
        const char* Expected;
    } Cases[] = {
        {"/Script/Engine.Engine", "ClassName", "/Script/MyGame.MyManager"},
        {"/script/engine.engine", "classname", "/Script/MyGame.MyManager"},
        {"/Script/Engine.Engine", "Empty", ""},
        {"/Script/Engine.Engine", "Nested", "(Path=\"/Game/Items\",Flag=True)"},
        // A comment read as a line would leave a key with the mark in front.
        {"/Script/Engine.Engine", ";Commented", "<missing>"},
        {"/Script/Engine.Engine", "#Hashed", "<missing>"},
        {"/Script/Engine.Engine", "Orphan", "<missing>"},
        {"/Script/Engine.Engine", "Replaced", "<missing>"},
        {"Other", "ClassName", "Second"},
        {"Other", "Replaced", "2"},
        {"Missing", "ClassName", "<missing>"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Section) + " " + Case.Key);
        EXPECT_EQ(ValueOrMissing(File, Case.Section, Case.Key), Case.Expected);
    }
    // A plain Key=Value line replaces what was there: after Replaced=1 and Replaced=2 one value is
    // left, not two.
    EXPECT_EQ(File.FindValues("Other", "Replaced"), Strings({"2"}));
}

TEST(FConfigFileTest, PlusAddsArrayValuesMinusRemovesThem)
{
    FConfigFile File;
    // Traced for Types: A, B and C are added, the second B is dropped as a duplicate, -C takes C
    // out, removing NotThere changes nothing, and D goes to the end. That leaves A, B, D.
    File.ParseText("[/Script/Engine.AssetManagerSettings]\n"
                   "+Types=(Type=\"A\",Directories=((Path=\"/Game/A\")))\n"
                   "+Types=(Type=\"B\")\n"
                   "+Types=(Type=\"C\")\n"
                   "+Types=(Type=\"B\")\n"
                   "-Types=(Type=\"C\")\n"
                   "-Types=(Type=\"NotThere\")\n"
                   "+Types=(Type=\"D\")\n"
                   "[Reset]\n"
                   "+Values=1\n"
                   "+Values=2\n"
                   "Values=3\n"
                   "+Values=4\n"
                   "[Emptied]\n"
                   "+Values=1\n"
                   "-Values=1\n");

    EXPECT_EQ(File.FindValues("/Script/Engine.AssetManagerSettings", "Types"),
              Strings({"(Type=\"A\",Directories=((Path=\"/Game/A\")))", "(Type=\"B\")", "(Type=\"D\")"}));
    // Asking for a single value of a key that holds several gives the first one.
    EXPECT_EQ(ValueOrMissing(File, "/Script/Engine.AssetManagerSettings", "Types"),
              "(Type=\"A\",Directories=((Path=\"/Game/A\")))");
    // The plain Values=3 discards the 1 and 2 gathered before it, and +Values=4 then adds to the
    // new list.
    EXPECT_EQ(File.FindValues("Reset", "Values"), Strings({"3", "4"}));
    // Removing the last value leaves nothing to find under the key, yet the section itself still
    // exists.
    EXPECT_TRUE(File.FindValues("Emptied", "Values").IsEmpty());
    EXPECT_TRUE(File.HasSection("Emptied"));
}

TEST(FConfigFileTest, DamagedTextGivesWhatItStillHolds)
{
    const char Garbage[] = "\x00\xff\xfe garbage \x01\x02=\x7f\n";
    std::string Text = "[Good]\nKept=1\n";
    // The length is passed because the garbage starts with a zero byte; appended as a C string it
    // would add nothing at all.
    Text.append(Garbage, sizeof(Garbage) - 1);
    // Each broken line fails in its own way: no '=', no key, an unclosed header, an empty header,
    // and a header cut off by the end of the text. The good lines between them show where reading
    // recovers: AfterGarbage still belongs to [Good], and Value to [Second].
    Text += "NoEqualsSign\n"
            "=ValueWithoutKey\n"
            "+=AlsoNoKey\n"
            "AfterGarbage=2\n"
            "[Unterminated\n"
            "Orphan=3\n"
            "[]\n"
            "AlsoOrphan=4\n"
            "[Second]\n"
            "Value=5\n"
            "[Truncated";

    FConfigFile File;
    File.ParseText(FString(Text));

    EXPECT_EQ(ValueOrMissing(File, "Good", "Kept"), "1");
    EXPECT_EQ(ValueOrMissing(File, "Good", "AfterGarbage"), "2");
    EXPECT_EQ(ValueOrMissing(File, "Second", "Value"), "5");
    // Keys under a broken header belong to no section, least of all the one before it.
    EXPECT_EQ(ValueOrMissing(File, "Good", "Orphan"), "<missing>");
    EXPECT_EQ(ValueOrMissing(File, "Good", "AlsoOrphan"), "<missing>");
    EXPECT_EQ(ValueOrMissing(File, "Unterminated", "Orphan"), "<missing>");
    // The two lines without a key must not end up stored under an empty key.
    EXPECT_EQ(ValueOrMissing(File, "Good", ""), "<missing>");
    EXPECT_FALSE(File.HasSection("Truncated"));
}

TEST(FConfigFileTest, RandomBytesNeverBreakTheParser)
{
    // The fixed start value feeds the same bytes on every run, so a failing round can be repeated.
    // The state carries over between rounds, so the bytes of one round depend on the rounds before
    // it.
    uint32 Seed = 12345u;
    const auto NextByte = [&Seed]
    {
        // Unsigned arithmetic wraps at 32 bits by definition. The top byte is taken because the
        // low bits of a generator of this kind repeat after short cycles.
        Seed = Seed * 1664525u + 1013904223u;
        return static_cast<char>(Seed >> 24);
    };
    const char Specials[] = {'[', ']', '=', '+', '-', '\n', '\r', ';', '"', '\0'};
    for (int32 Round = 0; Round < 300; ++Round)
    {
        std::string Text = "[Fixed]\nKey=Value\n";
        // Lengths grow by 7 and wrap at 400: round 57 adds 399 bytes, round 58 adds 6, and round 0
        // tests the fixed text alone.
        const int32 Length = Round * 7 % 400;
        for (int32 I = 0; I < Length; ++I)
        {
            const char Byte = NextByte();
            Text += (Byte & 3) == 0 ? Specials[static_cast<uint8>(Byte) % sizeof(Specials)] : Byte;
        }
        FConfigFile File;
        File.ParseText(FString(Text));
        // The entry stands before the noise, so nothing that follows may lose it. Only its
        // presence is checked, and the test stops at the first round that fails.
        ASSERT_NE(File.FindValue("Fixed", "Key"), nullptr) << "round " << Round;
        EXPECT_FALSE(File.FindValues("Fixed", "Key").IsEmpty());
    }
}

TEST_F(ConfigFilesTest, ValuesRememberTheFileAndLineTheyCameFrom)
{
    // What a reader of a value (the gameplay tag list, the asset types to scan) names when the value is bad.
    FConfigFile File;
    const FString Path = Write("Tags.ini", "; tags\r\n"
                                           "[Tags]\r\n"
                                           "+List=(Tag=\"A\")\r\n"
                                           "\r\n"
                                           "+List=(Tag=\"B\"\r\n"
                                           "Single=\"quoted\"\r\n");
    ASSERT_TRUE(File.Load(Path));
    EXPECT_EQ(File.GetSourceName(), Path);
    // The value is part of the question because an array key has a line of its own for each value.
    EXPECT_EQ(File.FindValueLine("Tags", "List", "(Tag=\"A\")"), 3);
    // The missing closing parenthesis does not matter here: the value is kept as plain text, so
    // its reader can still report the line.
    EXPECT_EQ(File.FindValueLine("Tags", "List", "(Tag=\"B\""), 5);
    EXPECT_EQ(File.FindValueLine("Tags", "Single", "quoted"), 6) << "the value as stored, without its quotes";
    // 0 means not found; it cannot be mistaken for a real line, since those start at 1.
    EXPECT_EQ(File.FindValueLine("Tags", "List", "(Tag=\"C\")"), 0);
    EXPECT_EQ(File.FindValueLine("Other", "List", "(Tag=\"A\")"), 0);
}

TEST_F(ConfigFilesTest, LoadReadsAFileAndReportsAMissingOne)
{
    FConfigFile File;
    EXPECT_TRUE(File.Load(Write("Settings.ini", "[Section]\nKey=Value\n")));
    EXPECT_EQ(ValueOrMissing(File, "Section", "Key"), "Value");

    FConfigFile Missing;
    EXPECT_FALSE(Missing.Load(DirWithSlash() + "NotThere.ini"));
    EXPECT_FALSE(Missing.HasSection("Section"));

    const char Binary[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR[";
    FConfigFile BinaryFile;
    // True says that the file could be read, not that it held any settings. The explicit length
    // keeps the bytes behind the embedded zeros.
    EXPECT_TRUE(BinaryFile.Load(Write("Binary.ini", std::string(Binary, sizeof(Binary) - 1))));
}

TEST_F(ConfigFilesTest, GConfigReadsTheProjectCategories)
{
    Write("DefaultEngine.ini", "[/Script/Engine.Engine]\nClassName=/Script/MyGame.MyManager\nEmptyValue=\n");
    Write("DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\nProjectVersion=2.5.0.1\n"
                             "+Maps=/Game/A\n+Maps=/Game/B\n");
    // No DefaultInput.ini: that category is simply empty.
    GConfig->LoadProjectConfig(DirWithSlash());

    // Starts with a text that neither file holds, so a lookup that reports success without writing
    // its output would be noticed.
    FString Value("untouched");
    EXPECT_TRUE(GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", Value, GGameIni));
    EXPECT_EQ(Value, FString("2.5.0.1"));
    EXPECT_TRUE(GConfig->GetString("/Script/Engine.Engine", "ClassName", Value, GEngineIni));
    EXPECT_EQ(Value, FString("/Script/MyGame.MyManager"));
    // A key set to nothing is found, with the empty string.
    EXPECT_TRUE(GConfig->GetString("/Script/Engine.Engine", "EmptyValue", Value, GEngineIni));
    EXPECT_TRUE(Value.IsEmpty());

    TArray<FString> Maps;
    EXPECT_TRUE(GConfig->GetArray("/Script/EngineSettings.GeneralProjectSettings", "Maps", Maps, GGameIni));
    EXPECT_EQ(Maps, Strings({"/Game/A", "/Game/B"}));

    // Misses leave the output as it was.
    const struct
    {
        const char* Section;
        const char* Key;
        const FString& Filename;
    } Misses[] = {
        {"/Script/EngineSettings.GeneralProjectSettings", "ProjectName", GGameIni},
        {"/Script/Missing", "ProjectVersion", GGameIni},
        {"/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", GEngineIni},
        {"/Script/Engine.InputSettings", "DefaultInputComponentClass", GInputIni},
    };
    // ProjectVersion exists in the game category, so missing it in the engine category shows that
    // a lookup stays within the category it names. The input category has no file behind it and
    // must miss in the same quiet way.
    for (const auto& Miss : Misses)
    {
        SCOPED_TRACE(std::string(Miss.Section) + " " + Miss.Key);
        FString Untouched("untouched");
        EXPECT_FALSE(GConfig->GetString(Miss.Section, Miss.Key, Untouched, Miss.Filename));
        EXPECT_EQ(Untouched.ToStdString(), "untouched");
    }
    // An unknown category is a miss too, even for a section and key that the engine category does
    // hold.
    EXPECT_FALSE(GConfig->GetString("/Script/Engine.Engine", "ClassName", Value, "NoSuchCategory"));
}
