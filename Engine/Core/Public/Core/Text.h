#pragma once

#include "Core/UnrealString.h"

/** Text shown to the player. The runtime has no localisation, so a text is its display string. */
class FText
{
public:
    FText() = default;

    static FText FromString(const FString& String) { return FText(String); }
    static const FText& GetEmpty();

    const FString& ToString() const { return Display; }
    bool IsEmpty() const { return Display.IsEmpty(); }
    bool EqualTo(const FText& Other) const { return Display.Equals(Other.Display, ESearchCase::CaseSensitive); }

private:
    explicit FText(const FString& String)
        : Display(String)
    {
    }

    FString Display;
};
