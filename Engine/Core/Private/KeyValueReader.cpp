/*
 * Reads line-based Key=Value text, with or without [Section] headers, and the parenthesised
 * structures a value can hold. Read splits the text into lines, numbers them from 1 and feeds them
 * trimmed to an FLineReader, which tracks the current section and gathers entries and problems. A
 * bad line is skipped and reading goes on. The structure functions work on single values and fill
 * their output only once the whole text has passed, so a false return leaves it unchanged.
 */
#include "Core/KeyValueReader.h"

#include <cstdio>
#include <string_view>

namespace
{
using EOperation = FKeyValueReader::EOperation;

/** The text's lines without their LF or CRLF; a last line without an ending counts too. */
TArray<FString> SplitLines(const FString& Text)
{
    TArray<FString> Lines;
    const std::string_view All(Text.ToStdString());
    std::size_t Start = 0;
    // The <= lets a text that ends in a newline yield a last empty line: "a\n" gives "a" and "".
    // The reader skips blank lines, so the extra one does no more than end the list.
    while (Start <= All.size())
    {
        const std::size_t End = All.find('\n', Start);
        std::string_view Line = All.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start);
        if (!Line.empty() && Line.back() == '\r')
        {
            Line.remove_suffix(1);
        }
        Lines.Add(FString(Line));
        if (End == std::string_view::npos)
        {
            break;
        }
        Start = End + 1;
    }
    return Lines;
}

// Blank lines count as comments, and testing for them first keeps Line[0] in range. Lines arrive
// trimmed, so an indented ';' is caught too, while a ';' after a value stays part of that value.
bool IsComment(const FString& Line)
{
    return Line.IsEmpty() || Line[0] == ';' || Line[0] == '#';
}

// Leaves OutOperation alone for any other character, so the Set preset by ReadEntry stands and the
// character stays in the key.
bool ReadOperation(char Mark, EOperation& OutOperation)
{
    switch (Mark)
    {
    case '+':
        OutOperation = EOperation::AddUnique;
        return true;
    case '.':
        OutOperation = EOperation::Add;
        return true;
    case '-':
        OutOperation = EOperation::Remove;
        return true;
    case '!':
        OutOperation = EOperation::Clear;
        return true;
    default:
        return false;
    }
}

/** Reads one Key=Value line; on a bad line, OutProblem says what is wrong. */
bool ReadEntry(const FString& Line, int32 LineNumber, const FKeyValueReader::FFormat& Format,
               FKeyValueReader::FEntry& OutEntry, FString& OutProblem)
{
    FString Key;
    FString Value;
    if (!Line.Split("=", &Key, &Value))
    {
        OutProblem = "not Key=Value";
        return false;
    }
    OutEntry.Line = LineNumber;
    OutEntry.Operation = EOperation::Set;
    // Without bOperations a leading mark belongs to the key, so "+Key" is then kept under that
    // name, or rejected when bNameKeys is on.
    if (Format.bOperations && !Key.IsEmpty() && ReadOperation(Key[0], OutEntry.Operation))
    {
        Key = Key.Mid(1);
    }
    // Trimming follows the removal of the mark, so "+ Key = 5" gives Key and 5. A line such as
    // "+=5" is left without a key and fails the next test.
    OutEntry.Key = Key.TrimStartAndEnd();
    OutEntry.Value = Value.TrimStartAndEnd();
    if (OutEntry.Key.IsEmpty())
    {
        OutProblem = "no key before '='";
        return false;
    }
    if (Format.bNameKeys && !FKeyValueReader::IsName(OutEntry.Key))
    {
        OutProblem = "the key \"" + OutEntry.Key + "\" is not a name (letters, digits and '_')";
        return false;
    }
    return true;
}

/** Reads "[Name]"; false for a header without its ']' or without a name. */
bool ReadHeader(const FString& Line, FString& OutName)
{
    // The shortest header is three characters, as in "[A]"; "[]" has no name. The caller has
    // already checked for the '['.
    if (Line.Len() <= 2 || Line[Line.Len() - 1] != ']')
    {
        return false;
    }
    OutName = Line.Mid(1, Line.Len() - 2);
    return true;
}

/** The text between an opening and its closing parenthesis, when Text is exactly that. */
bool StripParentheses(const FString& Text, FString& OutBody)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    // Looks only at the two ends, so "(a)(b)" passes as "a)(b", and SplitTopLevel then rejects it
    // at the first ')'.
    if (Trimmed.Len() < 2 || Trimmed[0] != '(' || Trimmed[Trimmed.Len() - 1] != ')')
    {
        return false;
    }
    OutBody = Trimmed.Mid(1, Trimmed.Len() - 2);
    return true;
}

/**
 * Splits a structure's body at the commas outside quotes and parentheses, pieces trimmed; false when quotes or
 * parentheses do not balance. An empty body has no pieces.
 */
bool SplitTopLevel(const FString& Body, TArray<FString>& OutPieces)
{
    TArray<FString> Pieces;
    int32 Depth = 0;
    bool bInQuotes = false;
    FString Piece;
    // In X=1,Tags=(A,B),Name="C,D" only the commas at Depth 0 and outside quotes cut, which gives
    // three pieces with (A,B) and "C,D" intact.
    for (int32 Index = 0; Index < Body.Len(); ++Index)
    {
        const char Character = Body[Index];
        // A backslash inside quotes takes the next character with it, so an escaped quote does not
        // end the quoted part. Both characters are kept, because UnquoteField resolves the escape
        // later.
        if (bInQuotes && Character == '\\' && Index + 1 < Body.Len())
        {
            Piece += Character;
            Piece += Body[++Index];
            continue;
        }
        if (Character == '"')
        {
            bInQuotes = !bInQuotes;
        }
        else if (!bInQuotes && Character == '(')
        {
            ++Depth;
        }
        else if (!bInQuotes && Character == ')' && --Depth < 0)
        {
            // The condition has already lowered Depth, so only a ')' without its '(' gets here. A
            // matched one goes on to be appended below.
            return false;
        }
        else if (!bInQuotes && Depth == 0 && Character == ',')
        {
            Pieces.Add(Piece.TrimStartAndEnd());
            Piece.Empty();
            continue;
        }
        Piece += Character;
    }
    if (Depth != 0 || bInQuotes)
    {
        return false;
    }
    // No comma follows the last piece, so it is added here. It counts even when empty if a comma
    // came before: "A,B," gives A, B and an empty piece, while a blank body gives none.
    if (!Piece.TrimStartAndEnd().IsEmpty() || !Pieces.IsEmpty())
    {
        Pieces.Add(Piece.TrimStartAndEnd());
    }
    OutPieces = std::move(Pieces);
    return true;
}

/** A quoted field value without its quotes and escapes; any other value as it is. */
FString UnquoteField(const FString& Value)
{
    if (Value.Len() < 2 || Value[0] != '"' || Value[Value.Len() - 1] != '"')
    {
        return Value;
    }
    FString Plain;
    for (int32 Index = 1; Index < Value.Len() - 1; ++Index)
    {
        // An escape just drops its backslash, so \n gives the letter n. The bound leaves out the
        // closing quote, so a backslash right before that quote is kept.
        if (Value[Index] == '\\' && Index + 1 < Value.Len() - 1)
        {
            ++Index;
        }
        Plain += Value[Index];
    }
    return Plain;
}
/** The state of one Read: the section that entries go to, and what was read so far. */
struct FLineReader
{
    FLineReader(const FString& InSourceName, const FKeyValueReader::FFormat& InFormat)
        : SourceName(InSourceName)
        , Format(InFormat)
    {
        if (!Format.bSections)
        {
            // Without sections, one section exists from the start and takes all entries, so
            // Current is never INDEX_NONE in that mode.
            Current = Result.Sections.Add(FKeyValueReader::FSection());
        }
    }

    void ReadLine(const FString& Line, int32 LineNumber)
    {
        if (IsComment(Line))
        {
            return;
        }
        // This comes before the entry test, so a key cannot begin with '[', even in a text without
        // sections.
        if (Line[0] == '[')
        {
            ReadHeaderLine(Line, LineNumber);
            return;
        }
        if (Current == INDEX_NONE)
        {
            // The report for a broken header already covers its entries, so they are dropped
            // silently; entries before the first header are reported one by one.
            if (!bInBrokenSection)
            {
                Skip(LineNumber, "an entry before the first [Section]");
            }
            return;
        }
        FKeyValueReader::FEntry Entry;
        FString Problem;
        if (!ReadEntry(Line, LineNumber, Format, Entry, Problem))
        {
            Skip(LineNumber, Problem);
            return;
        }
        Result.Sections[Current].Entries.Add(std::move(Entry));
    }

    void ReadHeaderLine(const FString& Line, int32 LineNumber)
    {
        FString Name;
        if (!Format.bSections)
        {
            Skip(LineNumber, "a section header in a text without sections");
        }
        else if (!ReadHeader(Line, Name))
        {
            Skip(LineNumber, "a section header without its name or closing ']', with its entries");
            // Without this, the entries that follow would land in the previous section.
            Current = INDEX_NONE;
            bInBrokenSection = true;
        }
        else
        {
            // A repeated name gets a section of its own here; joining them is left to the caller,
            // as FConfigFile::ParseText does.
            Current = Result.Sections.Add(FKeyValueReader::FSection{LineNumber, Name, {}});
        }
    }

    void Skip(int32 LineNumber, const FString& What)
    {
        Result.Problems.Add(FKeyValueReader::ReportSkipped(SourceName, LineNumber, What));
    }

    // SourceName and Format are references, so both must outlive the reader; Read meets this by
    // keeping the reader local.
    const FString& SourceName;
    const FKeyValueReader::FFormat& Format;
    FKeyValueReader::FResult Result;
    /** The section entries go to; none before the first header and after a header that did not read. */
    int32 Current = INDEX_NONE;
    // Never reset, because it matters only while Current is INDEX_NONE, and after the first header
    // only a broken one can bring that about.
    bool bInBrokenSection = false;
};
} // namespace

FKeyValueReader::FResult FKeyValueReader::Read(const FString& Text, const FString& SourceName, const FFormat& Format)
{
    FLineReader Reader{SourceName, Format};
    const TArray<FString> Lines = SplitLines(Text);
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        Reader.ReadLine(Lines[Index].TrimStartAndEnd(), Index + 1);
    }
    // Result is a member, not a local, so without the explicit move it would be copied.
    return std::move(Reader.Result);
}

// Writes the message to stderr and returns the same text. Pass 0 as Line when no line applies: 12
// gives "a.ini:12: ...; skipped", 0 gives "a.ini: ...; skipped".
FString FKeyValueReader::ReportSkipped(const FString& SourceName, int32 Line, const FString& What)
{
    const FString Message = Line > 0 ? FString::Printf("%s:%d: %s; skipped", *SourceName, Line, *What)
                                     : FString::Printf("%s: %s; skipped", *SourceName, *What);
    std::fprintf(stderr, "%s\n", *Message);
    return Message;
}

// Removes one outer pair of quotes and, unlike UnquoteField, leaves escapes as they are. A lone
// quote character is returned unchanged.
FString FKeyValueReader::Unquote(const FString& Value)
{
    if (Value.Len() >= 2 && Value[0] == '"' && Value[Value.Len() - 1] == '"')
    {
        return Value.Mid(1, Value.Len() - 2);
    }
    return Value;
}

// Turns (X=1,Name="A") into the pairs X, 1 and Name, A, in that order and with duplicates kept.
// One bad piece rejects the whole text. "()" succeeds with no fields, but a trailing comma fails
// because its empty piece has no '='.
bool FKeyValueReader::ReadStructFields(const FString& Text, TArray<TPair<FString, FString>>& OutFields)
{
    FString Body;
    TArray<FString> Pieces;
    if (!StripParentheses(Text, Body) || !SplitTopLevel(Body, Pieces))
    {
        return false;
    }
    TArray<TPair<FString, FString>> Fields;
    for (const FString& Piece : Pieces)
    {
        FString Name;
        FString Value;
        if (!Piece.Split("=", &Name, &Value) || !IsName(Name.TrimStartAndEnd()))
        {
            return false;
        }
        Fields.Add(TPair<FString, FString>{Name.TrimStartAndEnd(), UnquoteField(Value.TrimStartAndEnd())});
    }
    OutFields = std::move(Fields);
    return true;
}

// Elements keep their quotes and parentheses, so ((X=1),(X=2)) gives (X=1) and (X=2), each ready
// for ReadStructFields.
bool FKeyValueReader::ReadStructList(const FString& Text, TArray<FString>& OutElements)
{
    FString Body;
    TArray<FString> Pieces;
    if (!StripParentheses(Text, Body) || !SplitTopLevel(Body, Pieces))
    {
        return false;
    }
    OutElements = std::move(Pieces);
    return true;
}

// Ignores case, and the first of several equal names wins. The result points into Fields, so it
// must not be used after that array changes or goes away.
const FString* FKeyValueReader::FindStructField(const TArray<TPair<FString, FString>>& Fields, const FString& Name)
{
    const TPair<FString, FString>* Found = Fields.FindByPredicate(
        [&Name](const TPair<FString, FString>& Field) { return Field.Key.Equals(Name, ESearchCase::IgnoreCase); });
    return Found ? &Found->Value : nullptr;
}

// The explicit ranges keep the test independent of the locale. A digit may come first, so "2D" is
// a name.
bool FKeyValueReader::IsName(const FString& Text)
{
    if (Text.IsEmpty())
    {
        return false;
    }
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        const char Character = Text[Index];
        const bool bNameCharacter = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
                                    (Character >= '0' && Character <= '9') || Character == '_';
        if (!bNameCharacter)
        {
            return false;
        }
    }
    return true;
}
