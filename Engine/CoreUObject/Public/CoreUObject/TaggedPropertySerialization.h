#pragma once

class FArchive;
class UStruct;

/**
 * Writes or reads, by the archive's direction, the reflected properties of the instance of Struct at Data (an
 * object of that class or a value of that structure), super type's first.
 *
 * Each property is stored as a tag (its name, its C++ type and the byte size of its value) followed by the value;
 * a "None" name ends the list. Reading matches tags to properties by name: a tag whose property is gone, or whose
 * type changed, is skipped, and a property without a tag keeps its current value. So data written before a field
 * was added, removed or retyped still loads.
 *
 * Stored kinds: bool, uint8, int32, int64, float, double, FName, FString, FText (its display string), enumerations
 * (the enumerator's name, with the number as fallback), reflected structures (nested tagged lists), and TArray and
 * TMap of those. Other kinds (object and class references, weak pointers, interfaces, sets, delegates) are not
 * stored, and neither are Transient properties. Deprecated properties are read but never written.
 *
 * Bad data sets the archive's error flag and never reads outside the stream; values read before the error stay
 * in the instance, so a caller that sees IsError() discards it.
 */
void SerializeTaggedProperties(FArchive& Ar, const UStruct* Struct, void* Data);
