#include "EnhancedInput/TriggerEvent.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(ETriggerEvent, "/Script/EnhancedInput", {"ETriggerEvent::None", 0}, {"ETriggerEvent::Triggered", 1},
               {"ETriggerEvent::Started", 2}, {"ETriggerEvent::Ongoing", 4}, {"ETriggerEvent::Canceled", 8},
               {"ETriggerEvent::Completed", 16})
