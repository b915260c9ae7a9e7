#pragma once

class UClass;
class UScriptStruct;
template <typename T>
class TClassBinder;
template <typename T>
class TStructBinder;

/**
 * Declares a reflected class: its super class and its class getter. A class that exposes members to the
 * reflection also declares `static void BindReflection(TClassBinder<ThisClass>& Binder);` and lists them there
 * with member pointers. The class's source file registers it with IMPLEMENT_CLASS.
 */
#define DECLARE_CLASS(TClass, TSuperClass)                                                                             \
public:                                                                                                                \
    using Super = TSuperClass;                                                                                         \
    using ThisClass = TClass;                                                                                          \
    static UClass* StaticClass();

/**
 * Declares a reflected structure. It may declare `static void BindReflection(TStructBinder<ThisStruct>&)`;
 * its source file registers it with IMPLEMENT_STRUCT.
 */
#define DECLARE_STRUCT(TStruct)                                                                                        \
public:                                                                                                                \
    using ThisStruct = TStruct;                                                                                        \
    static UScriptStruct* StaticStruct();
