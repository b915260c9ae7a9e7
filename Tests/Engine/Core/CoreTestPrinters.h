/*
 * GoogleTest finds these overloads through argument-dependent lookup and uses them to print values
 * in failed expectations. They are inline so that several test sources linked into one program can
 * include them without duplicate definitions.
 */
#pragma once

#include "Core/Name.h"
#include "Core/Rotator.h"
#include "Core/UnrealString.h"
#include "Core/Vector.h"

#include <ostream>

// Readable failure messages for the engine's value types.
inline void PrintTo(const FString& Value, std::ostream* Stream)
{
    *Stream << '"' << Value.ToStdString() << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Stream)
{
    *Stream << "FName(" << Value.ToString().ToStdString() << ")";
}

inline void PrintTo(const FVector& Value, std::ostream* Stream)
{
    *Stream << '(' << Value.X << ", " << Value.Y << ", " << Value.Z << ')';
}

inline void PrintTo(const FRotator& Value, std::ostream* Stream)
{
    *Stream << "(P=" << Value.Pitch << " Y=" << Value.Yaw << " R=" << Value.Roll << ')';
}
