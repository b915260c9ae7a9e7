#pragma once

class UObject;

namespace GarbageCollectionPrivate
{
/** Called for every new object: one made while a collection runs is kept by it. */
void OnObjectCreated(UObject* Object);
} // namespace GarbageCollectionPrivate
