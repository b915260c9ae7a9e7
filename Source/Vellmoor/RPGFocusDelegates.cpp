/*
 * Registers both focus delegate signatures, which take no parameters, with reflection.
 */
#include "RPGFocusDelegates.h"

#include "Vellmoor.h"

IMPLEMENT_DELEGATE_SIGNATURE(FLostFocusSignature, VELLMOOR_PACKAGE)
IMPLEMENT_DELEGATE_SIGNATURE(FGainedFocusSignature, VELLMOOR_PACKAGE)
