#pragma once

#include "Core/Array.h"
#include "Core/Map.h"
#include "Core/UnrealString.h"

/**
 * The engine's one reader of key=value text: ini files, content asset files and levels, and the structure text of
 * values such as (Tag="A.B",Directories=((Path="/Game/Items"))).
 *
 * A text is lines ending in LF or CRLF. Blank lines and lines whose first character (after blanks) is ';' or '#'
 * are comments. "[Name]" opens a section; "Key=Value" is an entry, split at the first '=', key and value trimmed,
 * the value's quotes left for the caller (Unquote, or the reflection's ImportText). Every text is outside input,
 * so there is one error policy: a line that does not read is reported with the text's source and its line
 * (ReportSkipped) and skipped, and the rest still reads. A caller that must refuse a damaged file as a whole looks
 * at FResult::Problems.
 */
class FKeyValueReader
{
public:
    /** How an ini entry changes its key's values. */
    enum class EOperation : uint8
    {
        /** "Key=Value": the key's earlier values are dropped. */
        Set,
        /** "+Key=Value": added unless the key already holds that value. */
        AddUnique,
        /** ".Key=Value": added, even twice. */
        Add,
        /** "-Key=Value": that value is removed. */
        Remove,
        /** "!Key=": every value of the key is removed. */
        Clear,
    };

    /** What a kind of text may hold; anything else is a bad line. */
    struct FFormat
    {
        /** "[Name]" lines open sections and every entry belongs to one; without, a header line is a bad line. */
        bool bSections = true;
        /** The ini marks '+', '.', '-' and '!' in front of a key; without, a mark makes the key a bad one. */
        bool bOperations = false;
        /** Keys are names (letters, digits and '_'), as property names are; without, any text before the '='. */
        bool bNameKeys = false;
    };

    struct FEntry
    {
        int32 Line = 0;
        EOperation Operation = EOperation::Set;
        FString Key;
        /** Trimmed; quotes kept. */
        FString Value;
    };

    struct FSection
    {
        /** The header's line; 0 for the one section of a text without sections. */
        int32 Line = 0;
        /** As written between the brackets; empty for a text without sections. */
        FString Name;
        TArray<FEntry> Entries;
    };

    struct FResult
    {
        /** In file order; a name may come more than once. A text without sections has exactly one. */
        TArray<FSection> Sections;
        /** The messages of the skipped lines, as ReportSkipped wrote them. */
        TArray<FString> Problems;
    };

    /** Reads Text; SourceName (a file or content path) names it in the messages. */
    static FResult Read(const FString& Text, const FString& SourceName, const FFormat& Format);

    /**
     * The error policy of every reader of outside text: writes "<Source>:<Line>: <What>; skipped" (no line when
     * Line is 0) to stderr and returns it. The caller then skips the entry.
     */
    static FString ReportSkipped(const FString& SourceName, int32 Line, const FString& What);

    /** Value without one pair of enclosing double quotes, when it has them; otherwise Value as it is. */
    static FString Unquote(const FString& Value);

    /**
     * The fields of the structure text "(Key=Value,Key="Quoted",List=((A=1),(A=2)))", in order. Names are names;
     * a quoted value loses its quotes, and inside quotes a backslash takes the next character as it is; a nested
     * value keeps its parentheses for a second read. False (OutFields untouched) unless the whole text has that
     * shape with balanced quotes and parentheses.
     */
    static bool ReadStructFields(const FString& Text, TArray<TPair<FString, FString>>& OutFields);

    /** The elements of "(Element,Element,...)", trimmed; false (OutElements untouched) unless it has that shape. */
    static bool ReadStructList(const FString& Text, TArray<FString>& OutElements);

    /** The value of the field Name (any case) among Fields, or null. */
    static const FString* FindStructField(const TArray<TPair<FString, FString>>& Fields, const FString& Name);

    /** True for a non-empty run of letters, digits and '_'. */
    static bool IsName(const FString& Text);
};
