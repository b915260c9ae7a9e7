/*
 * Registers the two-parameter event delegate's signature with the game's package.
 */
#include "Abilities/RPGPlayMontageAndWaitForEventDelegate.h"

#include "Vellmoor.h"

IMPLEMENT_DELEGATE_SIGNATURE(FRPGPlayMontageAndWaitForEventDelegate, VELLMOOR_PACKAGE)
