/*
 * Feeds map text to the loader and checks what lands in the world, what is refused and what is
 * reported. A map is a list of sections with key=value lines; an [Actor] section names a class,
 * and its other keys set the name, transform, tags and reflected properties. The loader returns
 * the number of actors placed. A bad value costs only its own line, while a missing or unsuitable
 * class costs the whole actor.
 */
#include "Engine/Assets/MapLoader.h"
#include "CoreUObject/Registration.h"
#include "Engine/Components/SceneComponent.h"
#include "Engine/GameFramework/Actor.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
/** A level actor with one editable and one read-only setting. */
class AMapTestActor : public AActor
{
    DECLARE_CLASS(AMapTestActor, AActor)

public:
    explicit AMapTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
        : Super(ObjectInitializer)
    {
        // Without a root an actor has no place in the world.
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    }

    // The defaults differ from the 12 and 99 in the map text, so a value that was applied can be
    // told from one that was left alone.
    int32 Strength = 1;
    int32 Secret = 7;

    static void BindReflection(TClassBinder<AMapTestActor>& Binder)
    {
        // The flags decide what a map may change: EditAnywhere lets Strength be set,
        // VisibleAnywhere keeps Secret as it is.
        VM_PROPERTY(Binder, Strength, EPropertyFlags::EditAnywhere);
        VM_PROPERTY(Binder, Secret, EPropertyFlags::VisibleAnywhere);
    }
};
IMPLEMENT_CLASS(AMapTestActor, "/Script/EngineTests")

TEST(MapLoader, PlacesEachActorWithItsTransformTagsAndSettings)
{
    FTestWorld World;
    // The text also holds a blank first line and a line starting with a semicolon, which place
    // nothing. The second actor gives only its class, so every other key is optional.
    const int32 Placed = FMapLoader::LoadMapText(World.Get(), R"(
; two actors
[Actor]
Class=/Script/EngineTests.MapTestActor
Name=Strong
Location=10,20,30
Rotation=0,90,0
Tags=Boss, Checkpoint
Strength=12
Secret=99

[Actor]
Class=/Script/EngineTests.MapTestActor
)",
                                                 "test");
    ASSERT_EQ(Placed, 2);
    // Index 0 relies on the test world having no actors of its own and on sections being placed in
    // the order written.
    AMapTestActor* Strong = Cast<AMapTestActor>(World.Get()->GetActors()[0]);
    ASSERT_NE(Strong, nullptr);
    EXPECT_EQ(Strong->GetName().ToStdString(), "Strong");
    EXPECT_TRUE(Strong->GetActorLocation().Equals(FVector(10.0f, 20.0f, 30.0f)));
    EXPECT_TRUE(Strong->GetActorRotation().Equals(FRotator(0.0f, 90.0f, 0.0f)));
    EXPECT_TRUE(Strong->ActorHasTag("Boss"));
    // The text has a space after the comma, which must not become part of the tag.
    EXPECT_TRUE(Strong->ActorHasTag("Checkpoint"));
    EXPECT_EQ(Strong->Strength, 12);
    EXPECT_EQ(Strong->Secret, 7) << "a read-only setting is not set from the map";
}

TEST(MapLoader, DamagedSectionsAreSkippedAndBadPathsLoadNothing)
{
    // An unknown class, a class that is no actor, no class and a key outside a section place
    // nothing. Bad values, an unknown section and a garbage line still leave one actor. Of two
    // actors named Twin only one is placed, and unreadable bytes give 0.
    const struct
    {
        const char* Text;
        int32 Placed;
    } Cases[] = {
        {"[Actor]\nClass=/Script/EngineTests.NoSuchClass\n", 0},
        {"[Actor]\nClass=/Script/CoreUObject.Object\n", 0},
        {"[Actor]\nName=NoClass\n", 0},
        {"Class=/Script/EngineTests.MapTestActor\n", 0},
        {"[Actor]\nClass=/Script/EngineTests.MapTestActor\nLocation=1,2\nStrength=lots\n", 1},
        {"[Level]\n[Actor]\nClass=/Script/EngineTests.MapTestActor\ngarbage line\n", 1},
        {"[Actor]\nClass=/Script/EngineTests.MapTestActor\nName=Twin\n[Actor]\nClass=/Script/"
         "EngineTests.MapTestActor\nName=Twin\n",
         1},
        {"\x01\x02\xff[Act", 0},
    };
    for (const auto& Case : Cases)
    {
        FTestWorld World;
        EXPECT_EQ(FMapLoader::LoadMapText(World.Get(), Case.Text, "test"), Case.Placed) << Case.Text;
    }
    FTestWorld World;
    // A path with parent steps, one under /Engine, an empty one and one naming no existing map all
    // place nothing.
    for (const char* Path : {"/Game/../../etc/passwd", "/Engine/Maps/Arena", "", "/Game/Maps/NoSuchMap"})
    {
        EXPECT_EQ(FMapLoader::LoadMap(World.Get(), Path), 0) << Path;
    }
}
TEST(MapLoader, EachFaultIsReportedWithTheMapAndItsLine)
{
    FTestWorld World;
    // Capturing has to start before the load, since the reports go to stderr; GetCapturedStderr
    // ends it and returns the text.
    testing::internal::CaptureStderr();
    const int32 Placed = FMapLoader::LoadMapText(World.Get(),
                                                 "[Actor]\n"
                                                 "Class=/Script/EngineTests.MapTestActor\n"
                                                 "Location=1,2\n"
                                                 "Strength=lots\n"
                                                 "Serv ings=3\n"
                                                 "[Level]\n"
                                                 "Anything=1\n"
                                                 "[Actor]\n"
                                                 "Name=NoClass\n",
                                                 "/Game/Maps/Test");
    const std::string Messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Placed, 1);
    for (const char* Expected : {
             "/Game/Maps/Test:3: Location=1,2 is not three numbers; skipped",
             "/Game/Maps/Test:4: Strength=lots is not a value of type",
             "/Game/Maps/Test:5: the key \"Serv ings\" is not a name",
             "/Game/Maps/Test:6: the unknown section [Level] and its lines; skipped",
             "/Game/Maps/Test:8: an actor without a known actor class; skipped",
         })
    {
        EXPECT_NE(Messages.find(Expected), std::string::npos) << Expected << "\nin:\n" << Messages;
    }
    EXPECT_EQ(Messages.find(":7:"), std::string::npos) << "the lines of a skipped section go with it";
}
} // namespace
