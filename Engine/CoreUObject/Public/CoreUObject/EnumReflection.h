#pragma once

class UEnum;

/**
 * Registered enumerations specialise this (DECLARE_ENUM) so that their properties know their record. The primary
 * template has no Getter on purpose: a property of an enumeration that lacks DECLARE_ENUM does not compile.
 */
template <typename EnumType>
struct TEnumReflection
{
};

/** True when EnumType's record getter is declared (DECLARE_ENUM is visible here). */
template <typename EnumType>
concept TIsReflectedEnum = requires
{
    TEnumReflection<EnumType>::Getter;
};

/** Declares the record getter of a reflected enumeration; put it in the enumeration's header. */
#define DECLARE_ENUM(TEnum)                                                                                            \
    UEnum* StaticEnum_##TEnum();                                                                                       \
    template <>                                                                                                        \
    struct TEnumReflection<TEnum>                                                                                      \
    {                                                                                                                  \
        static constexpr UEnum* (*Getter)() = &StaticEnum_##TEnum;                                                     \
    };
