/*
 * Gives the input tests a character that only keeps a log: each handler passes a fixed event name
 * and the value it received to Record, which appends both to Events. Tests compare the whole
 * array, so the order and the number of calls count. The recorded names are those of the script
 * events, such as Input_Dodge, not of the handlers.
 */
#pragma once

#include "Characters/RPGCharacterBase.h"
#include "Core/UnrealString.h"
#include "EnhancedInput/InputActionValue.h"

#include <ostream>

/** One input script event a content character received. */
struct FInputEventRecord
{
    FString Name;
    FInputActionValue Value;

    /* Needed to compare whole arrays of records in EXPECT_EQ. */
    bool operator==(const FInputEventRecord& Other) const { return Name == Other.Name && Value == Other.Value; }
};

/* GoogleTest finds this by argument-dependent lookup and prints the name and value when a
   comparison fails. */
inline void PrintTo(const FInputEventRecord& Record, std::ostream* Stream)
{
    *Stream << Record.Name.ToStdString() << "(" << Record.Value.ToString().ToStdString() << ")";
}

/** A content player character: implements the seven input script events and records each call. */
class ATestInputCharacter : public ARPGCharacterBase
{
    DECLARE_CLASS(ATestInputCharacter, ARPGCharacterBase)

public:
    explicit ATestInputCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    TArray<FInputEventRecord> Events;

    void HandleAttack(const FInputActionValue& Value) { Record("Input_Attack", Value); }
    void HandleJump(const FInputActionValue& Value) { Record("Input_Jump", Value); }
    void HandleHeavyAttack(const FInputActionValue& Value) { Record("Input_HeavyAttack", Value); }
    void HandleSprint(const FInputActionValue& Value) { Record("Input_Sprint", Value); }
    void HandleDodge(const FInputActionValue& Value) { Record("Input_Dodge", Value); }
    void HandlePauseGame(const FInputActionValue& Value) { Record("Input_PauseGame", Value); }
    void HandleInteract(const FInputActionValue& Value) { Record("Input_Interact", Value); }

    static void BindReflection(TClassBinder<ATestInputCharacter>& Binder);

private:
    void Record(const char* Name, const FInputActionValue& Value) { Events.Add(FInputEventRecord{Name, Value}); }
};
