/*
 * Checks FKeyValueReader, which turns text into sections of key and value entries and collects a
 * message for each line it cannot use. The line tests run tables of short texts through Read under
 * one of three formats, then flatten the result with Describe and Problems so that one comparison
 * covers names, values, marks, order and line numbers. The later tests cover the helpers for
 * values: Unquote, and the readers of parenthesised structures and lists, which either succeed
 * completely or leave their output alone.
 */
#include "CoreTestPrinters.h"

#include "Core/KeyValueReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using FFormat = FKeyValueReader::FFormat;

// Keys may carry an operation mark and need not be plain names, so gc.Time is accepted.
const FFormat Ini{.bSections = true, .bOperations = true, .bNameKeys = false};
// Here a mark has no meaning, and a key must consist of letters, digits and '_'.
const FFormat Level{.bSections = true, .bOperations = false, .bNameKeys = true};
const FFormat Asset{.bSections = false, .bOperations = false, .bNameKeys = true};

const char* OperationMark(FKeyValueReader::EOperation Operation)
{
    switch (Operation)
    {
    case FKeyValueReader::EOperation::AddUnique:
        return "+";
    case FKeyValueReader::EOperation::Add:
        return ".";
    case FKeyValueReader::EOperation::Remove:
        return "-";
    case FKeyValueReader::EOperation::Clear:
        return "!";
    case FKeyValueReader::EOperation::Set:
        // A plain Key=Value line has no mark, so Set leaves the switch for the empty text below.
        break;
    }
    return "";
}

/** "[Name]@Line" per section and "<mark>Key=Value@Line" per entry, space separated, so a case reads in one line. */
std::string Describe(const FKeyValueReader::FResult& Result)
{
    std::string Text;
    for (const FKeyValueReader::FSection& Section : Result.Sections)
    {
        // The inner parentheses build a std::string first; without them the code would try to add
        // two character pointers.
        Text += (Text.empty() ? "" : " ") + ("[" + Section.Name.ToStdString() + "]@" + std::to_string(Section.Line));
        for (const FKeyValueReader::FEntry& Entry : Section.Entries)
        {
            Text += std::string(" ") + OperationMark(Entry.Operation) + Entry.Key.ToStdString() + "=" +
                    Entry.Value.ToStdString() + "@" + std::to_string(Entry.Line);
        }
    }
    return Text;
}

// Standard types let GoogleTest compare whole message lists and print both sides on a mismatch.
std::vector<std::string> Problems(const FKeyValueReader::FResult& Result)
{
    std::vector<std::string> Messages;
    for (const FString& Problem : Result.Problems)
    {
        Messages.push_back(Problem.ToStdString());
    }
    return Messages;
}

TEST(KeyValueReader, ReadsEachKindOfGoodLine)
{
    const struct
    {
        const char* Name;
        std::string Text;
        FFormat Format;
        const char* Expected;
    } Cases[] = {
        {"section and entry", "[S]\nKey=Value\n", Ini, "[S]@1 Key=Value@2"},
        {"blanks around key and value", "[S]\n  Key  =  two words  \n", Ini, "[S]@1 Key=two words@2"},
        {"split at the first '='", "[S]\nA=b=c\n", Ini, "[S]@1 A=b=c@2"},
        {"empty value", "[S]\nA=\n", Ini, "[S]@1 A=@2"},
        {"quotes are the caller's", "[S]\nA=\"  x \"\n", Ini, "[S]@1 A=\"  x \"@2"},
        {"ini marks", "[S]\n+A=1\n.A=1\n-A=1\n!A=\nA=2\n", Ini, "[S]@1 +A=1@2 .A=1@3 -A=1@4 !A=@5 A=2@6"},
        {"ini keys may hold dots", "[S]\ngc.Time=61.1\n", Ini, "[S]@1 gc.Time=61.1@2"},
        {"CRLF", "[S]\r\nA=1\r\n\r\nB=2\r\n", Ini, "[S]@1 A=1@2 B=2@4"},
        {"last line without an ending", "[S]\nA=1", Ini, "[S]@1 A=1@2"},
        {"comments", "; one\n[S]\n  # two\n;A=1\nB=2\n", Ini, "[S]@2 B=2@5"},
        {"a header is kept as written", "[/Script/Engine.Engine]\nA=1\n", Ini, "[/Script/Engine.Engine]@1 A=1@2"},
        {"repeated sections stay apart", "[Actor]\nA=1\n[Actor]\nA=2\n", Level, "[Actor]@1 A=1@2 [Actor]@3 A=2@4"},
        {"section without entries", "[S]\n[T]\n", Ini, "[S]@1 [T]@2"},
        {"text without sections", "Class=/Game/X.Y\nPrice=10\n", Asset, "[]@0 Class=/Game/X.Y@1 Price=10@2"},
        {"empty text without sections", "", Asset, "[]@0"},
        {"empty text", "", Ini, ""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FKeyValueReader::FResult Result = FKeyValueReader::Read(FString(Case.Text), "Test.ini", Case.Format);
        EXPECT_EQ(Describe(Result), Case.Expected);
        // The streamed part is evaluated only when the expectation fails, so Problems[0] is read
        // only when there is at least one problem.
        EXPECT_TRUE(Result.Problems.IsEmpty()) << Result.Problems[0].ToStdString();
    }
}

TEST(KeyValueReader, EachBadLineIsReportedWithItsLineAndSkipped)
{
    const struct
    {
        const char* Name;
        std::string Text;
        FFormat Format;
        const char* Kept;
        std::vector<std::string> Messages;
    } Cases[] = {
        {"no '='", "[S]\nNoEquals\nA=1\n", Ini, "[S]@1 A=1@3", {"Test.ini:2: not Key=Value; skipped"}},
        {"no key", "[S]\n=Value\n", Ini, "[S]@1", {"Test.ini:2: no key before '='; skipped"}},
        {"a mark but no key", "[S]\n+=Value\n", Ini, "[S]@1", {"Test.ini:2: no key before '='; skipped"}},
        {"before any section",
         "Orphan=1\n[S]\nA=1\n",
         Ini,
         "[S]@2 A=1@3",
         {"Test.ini:1: an entry before the first [Section]; skipped"}},
        {"unterminated header takes its entries",
         "[Good]\nA=1\n[Broken\nB=2\nC=3\n[Next]\nD=4\n",
         Ini,
         "[Good]@1 A=1@2 [Next]@6 D=4@7",
         {"Test.ini:3: a section header without its name or closing ']', with its entries; skipped"}},
        {"header without a name",
         "[]\nA=1\n",
         Ini,
         "",
         {"Test.ini:1: a section header without its name or closing ']', with its entries; skipped"}},
        {"key that is not a name",
         "[Actor]\nServ ings=3\nStrength=2\n",
         Level,
         "[Actor]@1 Strength=2@3",
         {"Test.ini:2: the key \"Serv ings\" is not a name (letters, digits and '_'); skipped"}},
        {"ini mark where the text has none",
         "+Price=3\n",
         Asset,
         "[]@0",
         {"Test.ini:1: the key \"+Price\" is not a name (letters, digits and '_'); skipped"}},
        {"header where the text has none",
         "[Actor]\nPrice=3\n",
         Asset,
         "[]@0 Price=3@2",
         {"Test.ini:1: a section header in a text without sections; skipped"}},
        {"line numbers count CRLF and blank lines",
         "[S]\r\n\r\nBad\r\nA=1\r\n",
         Ini,
         "[S]@1 A=1@4",
         {"Test.ini:3: not Key=Value; skipped"}},
        {"every bad line on its own",
         "[S]\nOne\nTwo\n",
         Ini,
         "[S]@1",
         {"Test.ini:2: not Key=Value; skipped", "Test.ini:3: not Key=Value; skipped"}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FKeyValueReader::FResult Result = FKeyValueReader::Read(FString(Case.Text), "Test.ini", Case.Format);
        EXPECT_EQ(Describe(Result), Case.Kept);
        // Comparing the full lists also catches a surplus message or a wrong order.
        EXPECT_EQ(Problems(Result), Case.Messages);
    }
}

TEST(KeyValueReader, BinaryBytesReadAsBadLinesNeverAsACrash)
{
    const char Bytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR[\xff\xfe\n[S]\nKey=Value\n\x01=\x02\n";
    const FKeyValueReader::FResult Result =
        FKeyValueReader::Read(FString(std::string(Bytes, sizeof(Bytes) - 1)), "Binary.ini", Level);
    // Stops the test here if the noise opened a section of its own or hid the real one.
    ASSERT_EQ(Result.Sections.Num(), 1);
    EXPECT_EQ(Describe(Result), "[S]@4 Key=Value@5");
    EXPECT_EQ(Result.Problems.Num(), 4);
}

TEST(KeyValueReader, ReportSkippedNamesTheSourceAndTheLineWhenThereIsOne)
{
    EXPECT_EQ(FKeyValueReader::ReportSkipped("/Game/Maps/Arena", 12, "an actor without a known actor class"),
              FString("/Game/Maps/Arena:12: an actor without a known actor class; skipped"));
    EXPECT_EQ(FKeyValueReader::ReportSkipped("Content/Items/A.asset", 0, "no Class line"),
              FString("Content/Items/A.asset: no Class line; skipped"));
}

TEST(KeyValueReader, UnquoteTakesOffOnePairOfEnclosingQuotes)
{
    // Quotes come off only as a pair around the whole text: a lone quote cannot be both ends and
    // stays, as does a quote on one side only. Doubled quotes lose just the outer pair, and blanks
    // inside the quotes survive.
    const struct
    {
        const char* Text;
        const char* Expected;
    } Cases[] = {
        {"\"  spaced \"", "  spaced "},
        {"\"\"", ""},
        {"plain", "plain"},
        {"\"", "\""},
        {"\"open", "\"open"},
        {"close\"", "close\""},
        {"\"\"twice\"\"", "\"twice\""},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FKeyValueReader::Unquote(Case.Text).ToStdString(), Case.Expected) << Case.Text;
    }
}

// Puts '|' between fields, because values may contain commas themselves.
std::string DescribeFields(const TArray<TPair<FString, FString>>& Fields)
{
    std::string Text;
    for (const TPair<FString, FString>& Field : Fields)
    {
        Text += (Text.empty() ? "" : "|") + Field.Key.ToStdString() + "=" + Field.Value.ToStdString();
    }
    return Text;
}

TEST(KeyValueReader, StructureTextReadsQuotesCommasAndNestedParentheses)
{
    const struct
    {
        const char* Text;
        const char* Expected;
    } Cases[] = {
        {"(A=1,B=two)", "A=1|B=two"},
        {"  ( A = 1 , B = 2 )  ", "A=1|B=2"},
        {"(Tag=\"A.B\",DevComment=\"commas, (and) parentheses\")", "Tag=A.B|DevComment=commas, (and) parentheses"},
        {"(Note=\"say \\\"hi\\\" \\\\ bye\")", "Note=say \"hi\" \\ bye"},
        {"(Path=\"  kept  \")", "Path=  kept  "},
        {"(Dirs=((Path=\"/Game/A\"),(Path=\"/Game/B\")),Flag=True)",
         "Dirs=((Path=\"/Game/A\"),(Path=\"/Game/B\"))|Flag=True"},
        {"(Expr=a=b)", "Expr=a=b"},
        {"(Empty=)", "Empty="},
        {"()", ""},
    };
    for (const auto& Case : Cases)
    {
        // Declared inside the loop so that each case starts with an empty array.
        TArray<TPair<FString, FString>> Fields;
        ASSERT_TRUE(FKeyValueReader::ReadStructFields(Case.Text, Fields)) << Case.Text;
        EXPECT_EQ(DescribeFields(Fields), Case.Expected) << Case.Text;
    }

    TArray<FString> Elements;
    // The comma inside the quotes does not split the first element, and blanks around the second
    // are dropped. Elements are returned as raw text, so one that is no structure is accepted
    // here.
    ASSERT_TRUE(FKeyValueReader::ReadStructList("((Path=\"/Game/A,B\"), (Path=2) ,garbage)", Elements));
    ASSERT_EQ(Elements.Num(), 3);
    EXPECT_EQ(Elements[0].ToStdString(), "(Path=\"/Game/A,B\")");
    EXPECT_EQ(Elements[1].ToStdString(), "(Path=2)");
    EXPECT_EQ(Elements[2].ToStdString(), "garbage");

    TArray<TPair<FString, FString>> Fields;
    ASSERT_TRUE(FKeyValueReader::ReadStructFields("(PrimaryAssetType=Potion)", Fields));
    // The name is given in another case to show that the search ignores it. The check for null
    // must stop the test before the pointer is used on the next line.
    ASSERT_NE(FKeyValueReader::FindStructField(Fields, "primaryassettype"), nullptr);
    EXPECT_EQ(FKeyValueReader::FindStructField(Fields, "primaryassettype")->ToStdString(), "Potion");
    EXPECT_EQ(FKeyValueReader::FindStructField(Fields, "Directories"), nullptr);
}

TEST(KeyValueReader, StructureTextThatDoesNotBalanceOrHasNoNamesReadsAsNothing)
{
    // Each text breaks one rule, such as missing outer parentheses, an open quote, an empty field
    // or a key that is not a plain name. In the escaped end case the backslash makes the last
    // quote part of the value, so the string never closes. A(=1) style gap is refused, whereas an
    // empty value after '=' is not.
    const char* Refused[] = {
        "",           "garbage",    "A=1",
        "(",          ")(",         "(A=1",
        "A=1)",       "(A=\"open)", "(A=\"escaped end\\\")",
        "(A=(1)",     "(A=1))",     "(A=1)(B=2)",
        "(A=1,,B=2)", "(A=1,)",     "(NoValue)",
        "(=1)",       "(\"A\"=1)",  "(A B=1)",
        "((A=1)=2)",
    };
    for (const char* Text : Refused)
    {
        // The field put in beforehand must survive, which shows that a refused text leaves the
        // output as it was, without a half-read result.
        TArray<TPair<FString, FString>> Fields{{"Untouched", "1"}};
        EXPECT_FALSE(FKeyValueReader::ReadStructFields(Text, Fields)) << Text;
        EXPECT_EQ(DescribeFields(Fields), "Untouched=1") << Text;
    }
    TArray<FString> Elements;
    // The first element is complete, but the outer parenthesis never closes, so not even that
    // element may be handed out.
    EXPECT_FALSE(FKeyValueReader::ReadStructList("((A=1),(B=2)", Elements));
    EXPECT_FALSE(FKeyValueReader::ReadStructList("(\"A)", Elements));
    EXPECT_TRUE(Elements.IsEmpty());
}
} // namespace
