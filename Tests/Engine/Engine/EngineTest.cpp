#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(OnScreenDebugMessages, KeyMinusOneAppendsAndAKeyReplacesItsLineInPlace)
{
    FTestEngine Engine;
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Red, "first");
    GEngine->AddOnScreenDebugMessage(7, 5.0f, FColor::Yellow, "keyed");
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Red, "first");
    GEngine->AddOnScreenDebugMessage(7, 15.0f, FColor::Green, "replaced");

    const TArray<FOnScreenDebugMessage>& Messages = GEngine->GetOnScreenDebugMessages();
    ASSERT_EQ(Messages.Num(), 3);
    EXPECT_EQ(Messages[0].ScreenMessage, "first");
    EXPECT_EQ(Messages[1].ScreenMessage, "replaced");
    EXPECT_EQ(Messages[1].DisplayColor, FColor::Green);
    EXPECT_FLOAT_EQ(Messages[1].TimeToDisplay, 15.0f);
    EXPECT_EQ(Messages[2].ScreenMessage, "first");

    GEngine->RemoveOnScreenDebugMessage(7);
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 2);
}

TEST(OnScreenDebugMessages, EachTestEngineStartsEmptyAndRestoresTheEngineBefore)
{
    UEngine* Before = GEngine;
    {
        FTestEngine Engine;
        EXPECT_EQ(GEngine, Engine.Get());
        EXPECT_TRUE(GEngine->GetOnScreenDebugMessages().IsEmpty());
    }
    EXPECT_EQ(GEngine, Before);
}
} // namespace
