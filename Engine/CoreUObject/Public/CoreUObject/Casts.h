#pragma once

#include "CoreUObject/Object.h"

#include <type_traits>

/**
 * Cast: the object as T when it is a T (or a subclass; for an interface type, when its class implements it),
 * else null. Null in gives null out.
 */
template <typename To, typename From>
To* Cast(From* Source)
{
    if (!Source)
    {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<UObject, To> && std::is_base_of_v<UObject, From>)
    {
        return Source->IsA(To::StaticClass()) ? static_cast<To*>(Source) : nullptr;
    }
    else
    {
        return dynamic_cast<To*>(Source);
    }
}

template <typename To, typename From>
const To* Cast(const From* Source)
{
    return Cast<To>(const_cast<From*>(Source));
}

/** Cast that stops with a message when the object is not a To. */
template <typename To, typename From>
To* CastChecked(From* Source)
{
    To* Result = Cast<To>(Source);
    checkf(Result != nullptr || Source == nullptr, "%s", "CastChecked on an object of an unrelated class");
    return Result;
}
