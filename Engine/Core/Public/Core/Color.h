/*
 * Holds a colour as four bytes, opaque black by default; equality compares alpha as well.
 */
#pragma once

#include "Core/CoreTypes.h"

/** An 8-bit-per-channel colour. */
struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    uint8 A = 255;

    constexpr FColor() = default;
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255)
        : R(InR)
        , G(InG)
        , B(InB)
        , A(InA)
    {
    }
    constexpr bool operator==(const FColor& Other) const
    {
        return R == Other.R && G == Other.G && B == Other.B && A == Other.A;
    }

    /* Only declared here, because the type is still incomplete inside its own body and cannot yet
       be constructed. */
    static const FColor White;
    static const FColor Black;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
};
