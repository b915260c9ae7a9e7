/*
 * Registers the save-game base class as abstract, so slots hold objects of concrete subclasses.
 */
#include "Engine/SaveGame/SaveGame.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS_WITH_FLAGS(USaveGame, "/Script/Engine", EClassFlags::Abstract)

USaveGame::USaveGame(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
