/*
 * Tests that printf-style formatting into FString gives exactly the expected text, for single
 * floats, for several arguments and for output of thousands of characters, and that a vector
 * prints its components with three decimals.
 */
#include "Core/UnrealString.h"
#include "Core/Vector.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct FPrintfCase
{
    const char* Format;
    float Value;
    const char* Expected;
};

// Floats pass through the variadic call as doubles: "%f" shows six decimals, "%3.3f" three with a minimum width.
const FPrintfCase PrintfCases[] = {
    {"%f", 1.5f, "1.500000"},        {"%f", 0.1f, "0.100000"},
    {"%f", 25.714285f, "25.714285"}, {"NUMBER: %f", -2.0f, "NUMBER: -2.000000"},
    {"%3.3f", 3.14159f, "3.142"},    {"%3.3f", -0.5f, "-0.500"},
    {"%3.3f", 25.714285f, "25.714"}, {"%3.3f", 12345.0f, "12345.000"},
};
} // namespace

TEST(FStringPrintfTest, FormatsFloats)
{
    for (const FPrintfCase& Case : PrintfCases)
    {
        SCOPED_TRACE(Case.Format);
        EXPECT_EQ(FString::Printf(Case.Format, Case.Value).ToStdString(), Case.Expected);
    }
}

TEST(FStringPrintfTest, FormatsSeveralArgumentsAndLongOutput)
{
    EXPECT_EQ(FString::Printf("X=%3.3f Y=%3.3f Z=%3.3f", 1.0f, -2.5f, 1000.0f).ToStdString(),
              "X=1.000 Y=-2.500 Z=1000.000");
    EXPECT_EQ(FVector(1.0f, -2.5f, 1000.0f).ToString().ToStdString(), "X=1.000 Y=-2.500 Z=1000.000");

    const std::string Long(5000, 'x');
    const FString Formatted = FString::Printf("[%s|%d]", Long.c_str(), 42);
    // The result has 5005 characters. The "|42]" after the long argument shows that the end is not
    // cut off, as it would be by a small fixed buffer.
    EXPECT_EQ(Formatted.ToStdString(), "[" + Long + "|42]");
    EXPECT_TRUE(FString::Printf("%s", "").IsEmpty());
}
