/*
 * Reads parenthesised configuration text in two steps shared by both parsers: the outer
 * parentheses are stripped, then the body is cut at its top-level commas. ParseFields goes on to
 * split each piece into key and value, while ParseList returns the pieces as they are. Nested
 * values come back whole, so a caller reads them with a second call.
 */
#include "ConfigStructText.h"

namespace
{
/** The text between an opening and its closing parenthesis, when Text is exactly that. */
bool StripParentheses(const FString& Text, FString& OutBody)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Trimmed.Len() < 2 || Trimmed[0] != '(' || Trimmed[Trimmed.Len() - 1] != ')')
    {
        return false;
    }
    OutBody = Trimmed.Mid(1, Trimmed.Len() - 2);
    return true;
}

/** Splits at the commas outside quotes and parentheses; false when quotes or parentheses do not balance. */
bool SplitTopLevel(const FString& Body, TArray<FString>& OutPieces)
{
    OutPieces.Reset();
    int32 Depth = 0;
    bool bInQuotes = false;
    FString Piece;
    for (int32 Index = 0; Index < Body.Len(); ++Index)
    {
        const char Character = Body[Index];
        if (Character == '"')
        {
            // Commas and parentheses between quotes are plain text, so quotes are tracked at every
            // depth.
            bInQuotes = !bInQuotes;
        }
        else if (!bInQuotes && Character == '(')
        {
            ++Depth;
        }
        else if (!bInQuotes && Character == ')')
        {
            // A closing parenthesis too many ends the read at once. "(A),(B)" is stripped to
            // "A),(B", whose first ")" takes Depth to -1, so two groups side by side are not taken
            // for one.
            if (--Depth < 0)
            {
                return false;
            }
        }
        else if (!bInQuotes && Depth == 0 && Character == ',')
        {
            // With "A=1,B=(C=2,D=3)" only the first comma is at depth 0, which gives "A=1" and
            // "B=(C=2,D=3)".
            OutPieces.Add(Piece.TrimStartAndEnd());
            Piece.Empty();
            continue;
        }
        Piece += Character;
    }
    if (Depth != 0 || bInQuotes)
    {
        return false;
    }
    // An empty body gives no pieces, so "()" is a valid empty list. After a comma the last piece
    // counts even when empty: "A," gives "A" and "".
    if (!Piece.TrimStartAndEnd().IsEmpty() || !OutPieces.IsEmpty())
    {
        OutPieces.Add(Piece.TrimStartAndEnd());
    }
    return true;
}

FString Unquoted(const FString& Value)
{
    // The length check keeps a lone quote from being taken as both the opening and the closing
    // one.
    if (Value.Len() >= 2 && Value[0] == '"' && Value[Value.Len() - 1] == '"')
    {
        return Value.Mid(1, Value.Len() - 2);
    }
    return Value;
}
} // namespace

bool ConfigStructText::ParseFields(const FString& Text, TArray<TPair<FString, FString>>& OutFields)
{
    FString Body;
    TArray<FString> Pieces;
    if (!StripParentheses(Text, Body) || !SplitTopLevel(Body, Pieces))
    {
        return false;
    }
    // Fields are gathered locally so that OutFields stays untouched when a later piece fails.
    TArray<TPair<FString, FString>> Fields;
    for (const FString& Piece : Pieces)
    {
        FString Key;
        FString Value;
        // A quote or parenthesis in the key means the "=" found lies inside a value. The piece
        // "(A=1)" would give the key "(A" and is refused.
        if (!Piece.Split("=", &Key, &Value) || Key.TrimStartAndEnd().IsEmpty() || Key.Contains("\"") ||
            Key.Contains("("))
        {
            return false;
        }
        Fields.Add(TPair<FString, FString>{Key.TrimStartAndEnd(), Unquoted(Value.TrimStartAndEnd())});
    }
    OutFields = std::move(Fields);
    return true;
}

bool ConfigStructText::ParseList(const FString& Text, TArray<FString>& OutElements)
{
    FString Body;
    TArray<FString> Pieces;
    if (!StripParentheses(Text, Body) || !SplitTopLevel(Body, Pieces))
    {
        return false;
    }
    // Elements keep their quotes here, unlike the values from ParseFields.
    OutElements = std::move(Pieces);
    return true;
}

// The first match wins when a key is repeated. The result points into Fields and is valid only
// while that array lives unchanged.
const FString* ConfigStructText::FindField(const TArray<TPair<FString, FString>>& Fields, const FString& Key)
{
    for (const TPair<FString, FString>& Field : Fields)
    {
        if (Field.Key.Equals(Key, ESearchCase::IgnoreCase))
        {
            return &Field.Value;
        }
    }
    return nullptr;
}
