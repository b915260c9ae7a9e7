/*
 * Registers the reflected inventory interface class in the game's package.
 */
#include "RPGInventoryInterface.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_INTERFACE(URPGInventoryInterface, VELLMOOR_PACKAGE)
