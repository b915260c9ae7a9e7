#pragma once

#include "CoreUObject/Casts.h"

/**
 * An object together with its native interface part. Present only when both are set: an object that does not
 * implement the interface leaves the interface pointer null.
 */
template <typename InterfaceType>
class TScriptInterface
{
public:
    TScriptInterface() = default;
    TScriptInterface(std::nullptr_t) {}
    TScriptInterface(UObject* InObject)
        : Object(InObject)
        , Interface(Cast<InterfaceType>(InObject))
    {
    }

    UObject* GetObject() const { return Object; }
    InterfaceType* GetInterface() const { return Interface; }
    void SetObject(UObject* InObject) { Object = InObject; }
    void SetInterface(InterfaceType* InInterface) { Interface = InInterface; }

    InterfaceType* operator->() const { return Interface; }
    InterfaceType& operator*() const { return *Interface; }
    explicit operator bool() const { return Interface != nullptr; }

    bool operator==(const TScriptInterface& Other) const { return Object == Other.Object; }

    UObject*& GetObjectRef() { return Object; }

private:
    UObject* Object = nullptr;
    InterfaceType* Interface = nullptr;
};
