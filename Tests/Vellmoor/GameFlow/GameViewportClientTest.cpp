/*
 * Checks how the viewport client follows focus changes, and that engine start-up creates the
 * client class named in the project's config. The first test moves focus on the client's viewport
 * while a listener is bound to both script events. The second puts DefaultEngine.ini into GConfig
 * before Init, which reads the class from there.
 */
#include "Core/Config.h"
#include "Core/Paths.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "RPGGameViewportClient.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
/** Content's listener: counts what reaches it. */
class UFocusListener : public UObject
{
    DECLARE_CLASS(UFocusListener, UObject)

public:
    // Both handlers share one counter, since the test needs only the total to be zero.
    void HandleLost() { ++Calls; }
    void HandleGained() { ++Calls; }
    int32 Calls = 0;

    static void BindReflection(TClassBinder<UFocusListener>& Binder)
    {
        VM_FUNCTION(Binder, HandleLost, EFunctionFlags::BlueprintCallable);
        VM_FUNCTION(Binder, HandleGained, EFunctionFlags::BlueprintCallable);
    }
};
IMPLEMENT_CONTENT_CLASS(UFocusListener, "/Game/Tests")

TEST(GameViewportClient, FocusChangesGetTheEnginesHandlingAndStaySilentToScript)
{
    URPGGameViewportClient* Client = NewObject<URPGGameViewportClient>();
    UFocusListener* Listener = NewObject<UFocusListener>();
    Client->OnLostFocus.AddDynamic(Listener, &UFocusListener::HandleLost);
    Client->OnGainedFocus.AddDynamic(Listener, &UFocusListener::HandleGained);

    FViewport* Window = Client->GetGameViewport();
    Window->SetFocus(false);
    EXPECT_FALSE(Client->IsInForeground());
    Window->SetFocus(false);
    Window->SetFocus(true);
    EXPECT_TRUE(Client->IsInForeground());
    EXPECT_EQ(Listener->Calls, 0) << "nothing native broadcasts the script events";

    // A notification about another viewport is answered for the client's own.
    FViewport Other(Client);
    // The client's own viewport has just regained focus, yet this notice still puts the client in
    // the background: the argument does not pick the viewport.
    Client->LostFocus(&Other);
    EXPECT_FALSE(Client->IsInForeground());
}

TEST(GameViewportClient, EngineMakesTheConfiguredClass)
{
    // Classes have to be registered before Init can find the configured one by name.
    ProcessNewlyLoadedUObjects();
    FConfigFile Config;
    Config.Load(FPaths::ProjectConfigDir() + "DefaultEngine.ini");
    GConfig->SetFile(GEngineIni, Config);
    FTestEngine Engine;
    GEngine->Init();
    ASSERT_NE(GEngine->GameViewport, nullptr);
    EXPECT_EQ(GEngine->GameViewport->GetClass(), URPGGameViewportClient::StaticClass());
    // GConfig outlives the test, so an empty file takes the place of the project's settings.
    GConfig->SetFile(GEngineIni, FConfigFile());
}
} // namespace
