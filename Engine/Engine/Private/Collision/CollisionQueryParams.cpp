/*
 * Keeps the filters of a collision query: a list of actors to ignore and a bit mask of object
 * types to look for.
 */
#include "Engine/Collision/CollisionQueryParams.h"

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
    if (InIgnoreActor)
    {
        // Null never enters the list, and an actor added twice is stored once.
        IgnoredActors.AddUnique(InIgnoreActor);
    }
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
    for (const AActor* Actor : InIgnoreActors)
    {
        AddIgnoredActor(Actor);
    }
}

bool FCollisionQueryParams::IsIgnored(const AActor* Actor) const
{
    // A null actor is never ignored.
    return Actor && IgnoredActors.Contains(Actor);
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(const TArray<TEnumAsByte<ECollisionChannel>>& ObjectTypes)
{
    for (const TEnumAsByte<ECollisionChannel> Channel : ObjectTypes)
    {
        AddObjectTypesToQuery(Channel.GetValue());
    }
}

void FCollisionObjectQueryParams::AddObjectTypesToQuery(ECollisionChannel Channel)
{
    if (Channel < ECC_MAX)
    {
        // Each channel owns one bit: channel 3 sets 1u << 3, which is 8. The range test keeps
        // ECC_MAX and above out of the shift.
        ObjectTypesToQuery |= 1u << Channel;
    }
}

void FCollisionObjectQueryParams::RemoveObjectTypesToQuery(ECollisionChannel Channel)
{
    if (Channel < ECC_MAX)
    {
        ObjectTypesToQuery &= ~(1u << Channel);
    }
}

bool FCollisionObjectQueryParams::IsObjectTypeQueried(ECollisionChannel Channel) const
{
    return Channel < ECC_MAX && (ObjectTypesToQuery & (1u << Channel)) != 0;
}
