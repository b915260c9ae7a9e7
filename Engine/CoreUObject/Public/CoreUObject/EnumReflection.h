#pragma once

class UEnum;

/** Registered enumerations specialise this (DECLARE_ENUM) so that their properties know their record. */
template <typename EnumType>
struct TEnumReflection
{
    static constexpr UEnum* (*Getter)() = nullptr;
};

/** Declares the record getter of a reflected enumeration; put it in the enumeration's header. */
#define DECLARE_ENUM(TEnum)                                                                                            \
    UEnum* StaticEnum_##TEnum();                                                                                       \
    template <>                                                                                                        \
    struct TEnumReflection<TEnum>                                                                                      \
    {                                                                                                                  \
        static constexpr UEnum* (*Getter)() = &StaticEnum_##TEnum;                                                     \
    };
