/*
 * Plays the built program from start to exit and judges it by its exit code, its log lines and the
 * files it leaves. A test makes a session, runs it with arguments or standard input, and passes
 * the result to ExpectInOrder, which walks forward through the log. Runs that share a session
 * share its saved folder, so tests make a new session where they need a clean start.
 */
#include "ProgramSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace
{
/** Damage of one melee hit: attacker's AttackPower ÷ target's DefensePower × the effect's base Damage. */
constexpr float PlayerAttackPower = 20.0f;
constexpr float GoblinDefensePower = 10.0f;
constexpr float MeleeBaseDamage = 12.5f;
constexpr float GoblinMaxHealth = 50.0f;

std::string Figure(float Value)
{
    // Two decimals, to match the log's figures: 25 becomes "25.00".
    char Buffer[32];
    std::snprintf(Buffer, sizeof(Buffer), "%.2f", static_cast<double>(Value));
    return Buffer;
}

/** The text after Prefix on the line, up to the next space ("BP_Goblin_2" after "reaches "). */
std::string WordAfter(const std::string& Line, const std::string& Prefix)
{
    const std::size_t Start = Line.find(Prefix);
    if (Start == std::string::npos)
    {
        return std::string();
    }
    const std::size_t Begin = Start + Prefix.size();
    // When no space follows, find gives npos, and npos - Begin still exceeds what is left, so the
    // word runs to the end of the line.
    return Line.substr(Begin, Line.find(' ', Begin) - Begin);
}

/** Expects Texts on the run's lines in this order; returns the index of the last one (-1 when one is missing). */
int ExpectInOrder(const FProgramSession::FRun& Run, const std::vector<std::string>& Texts)
{
    // The first line that may still match; lines between two matches are ignored, so Texts need
    // not be adjacent in the log.
    int At = 0;
    for (const std::string& Text : Texts)
    {
        const int Found = Run.Find(Text, At);
        EXPECT_GE(Found, 0) << "\"" << Text << "\" missing after line " << At << " of:\n" << Run.Output;
        if (Found < 0)
        {
            return -1;
        }
        // Steps past the matched line, so a text listed twice needs two separate lines: after a
        // match at 4 the search resumes at 5, and if that was the last text the result is 4.
        At = Found + 1;
    }
    return At - 1;
}
} // namespace

TEST(ProgramSession, AnAttackedGoblinLosesHealthByTheDamageFormulaDiesAndTheGameIsSavedThenTheArenaIsCleared)
{
    FProgramSession Session;
    // The waits add up to 4.5 s, which the 400 frames have to cover, or the run ends before
    // ClearAllArenas is reached.
    const FProgramSession::FRun Run = Session.Run(
        "-Frames=400 -ExecCmds=\"wait 2.5; input IA_Attack; wait 1; input IA_Attack; wait 1; ClearAllArenas\"");
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;

    // 20 / 10 × 12.5 = 25, so a goblin with 50 health is at 25 after the first hit and at 0 after
    // the second.
    const float Damage = PlayerAttackPower / GoblinDefensePower * MeleeBaseDamage;
    // Which goblin the weapon reaches is read from the log instead of being assumed; the name
    // found here then ties the damage, health and death lines below to that same goblin.
    const int Hit = Run.Find("AM_Attack hit event Event.Montage.Shared.WeaponHit: the weapon reaches ");
    ASSERT_GE(Hit, 0) << Run.Output;
    const std::string Goblin = WordAfter(Run.Lines()[static_cast<std::size_t>(Hit)], "reaches ");
    // rfind with position 0 tests for a prefix; an empty name fails here too.
    ASSERT_EQ(Goblin.rfind("BP_Goblin_", 0), 0u) << Goblin;

    // The attack command is listed twice, once per press, and the health lines expect 25.00/50.00
    // and then 0.00. The save has to come after the death and the added Soul, which the order of
    // the list enforces.
    ExpectInOrder(Run, {
                           "No save game in slot \"SaveGame\": started a new one",
                           "plays under the game mode BP_GameMode",
                           "Login: LocalPlayer joined with the controller BP_PlayerController_0",
                           "BP_PlayerController_0 possessed BP_PlayerCharacter_0",
                           "Inventory loaded: Sword x1, Health Potion x3",
                           "BP_Goblin spawned",
                           "Cmd: input IA_Attack",
                           "Input_Attack: BP_PlayerCharacter_0 attacks",
                           "BP_PlayerCharacter_0 activated GA_MeleeAttack: plays AM_Attack",
                           "reaches " + Goblin,
                           "OnDamaged: " + Goblin + " takes " + Figure(Damage) + " damage from BP_PlayerCharacter_0",
                           "OnHealthChanged: " + Goblin + " health " + Figure(GoblinMaxHealth - Damage) + "/" +
                               Figure(GoblinMaxHealth),
                           "GA_MeleeAttack ended with its montage",
                           "Cmd: input IA_Attack",
                           "OnDamaged: " + Goblin + " takes " + Figure(Damage),
                           "OnHealthChanged: " + Goblin + " health " + Figure(GoblinMaxHealth - 2.0f * Damage),
                           Goblin + " dies",
                           "Inventory: Soul added",
                           "Saved the game to slot \"SaveGame\"",
                           "Cmd: ClearAllArenas",
                           "GoblinArena cleared",
                       });
    EXPECT_TRUE(std::filesystem::exists(Session.SaveFile()));
}

TEST(ProgramSession, TheSecondRunLoadsTheInventoryTheFirstChangedAndSaved)
{
    FProgramSession Session;
    // The potion drunk here takes the count from 3 to 2, the change that the second run must find
    // again.
    const FProgramSession::FRun First = Session.Run("-Frames=10 -ExecCmds=\"input IA_Interact; quit\"");
    ASSERT_EQ(First.ExitCode, 0) << First.Errors;
    ExpectInOrder(First, {"No save game in slot", "Inventory loaded: Sword x1, Health Potion x3",
                          "drinks a Health Potion (2 left)", "Saved the game"});

    // Uses the same session on purpose: a new one would start with an empty saved folder and log
    // "No save game" again.
    const FProgramSession::FRun Second = Session.Run("-Frames=10");
    ASSERT_EQ(Second.ExitCode, 0) << Second.Errors;
    ExpectInOrder(Second, {"Save game loaded from slot \"SaveGame\"", "Inventory loaded: Sword x1, Health Potion x2"});
    // Find gives -1 for a text that is absent, so "less than 0" means the line was not logged.
    EXPECT_LT(Second.Find("No save game"), 0) << Second.Output;
}

TEST(ProgramSession, ConsoleCommandsComeFromStandardInputAndItsEndEndsARunWithoutAFrameBound)
{
    FProgramSession Session;
    // With no -Frames, the end of input has to stop the program; if it did not, the 60 s timeout
    // would, and the exit code would not be 0. The 2.5 s wait lets the last spawn, at 2.1 s,
    // happen before the arena is cleared.
    const FProgramSession::FRun Cleared = Session.Run("", "wait 2.5\nClearAllArenas\n");
    ASSERT_EQ(Cleared.ExitCode, 0) << Cleared.Errors;
    ExpectInOrder(Cleared, {"BP_Goblin spawned", "BP_Goblin spawned", "BP_Goblin spawned", "Cmd: ClearAllArenas",
                            "GoblinArena cleared"});

    // With a frame bound, the end of input ends nothing: the arena's three timed spawns (0.1 s, 1.1 s, 2.1 s) play.
    const FProgramSession::FRun Bounded = Session.Run("-Frames=140");
    ASSERT_EQ(Bounded.ExitCode, 0) << Bounded.Errors;
    ExpectInOrder(Bounded, {"BP_Goblin spawned", "BP_Goblin spawned", "BP_Goblin spawned"});
}

TEST(ProgramSession, BadCommandsAndArgumentsSayWhatIsWrongAndTheRunGoesOn)
{
    FProgramSession Session;
    const FProgramSession::FRun Run =
        Session.Run("-Frames=30", "Frobnicate 3\ninput IA_Move 1 zz\ninput IA_Nope\n\ninput IA_Interact\n");
    // Rejected commands do not change the exit code. The valid IA_Interact comes last, after the
    // bad lines and an empty one, so its potion line proves that input was still being read.
    ASSERT_EQ(Run.ExitCode, 0) << Run.Errors;
    ExpectInOrder(Run, {"Command not recognized: Frobnicate 3", "input IA_Move: 1 zz is not a value",
                        "input IA_Nope: the pawn binds no input action", "drinks a Health Potion (2 left)",
                        "Saved the game"});
}

TEST(ProgramSession, AMissingOrBrokenEngineConfigurationEndsStartUpWithExitCode2AndSaysWhereItLooked)
{
    using namespace std::string_literals;
    const struct
    {
        const char* Name;
        // Tells a missing file from an empty one, since Bytes is empty in both cases.
        bool bPresent;
        // A std::string, because the binary case contains NUL bytes that the s suffix keeps. Its
        // "\x7f" is a separate literal so that the hex escape does not swallow the E after it.
        std::string Bytes;
    } Cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"binary", true,
         "\x7f"
         "ELF\0\0\x01"s},
        {"naming a default map that is not there", true,
         "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Are\n"},
        {"truncated", true,
         "[/Script/Engine.Engine]\nAssetManagerClassName=/Script/Vellmoor.RPGAssetManager\n[/Script/Eng"},
    };
    for (const auto& Case : Cases)
    {
        // A new session per case, so the check that no Saved folder exists sees this run alone.
        FProgramSession Session;
        const std::filesystem::path Config = Session.ProjectDir() / "Config" / "DefaultEngine.ini";
        std::filesystem::remove(Config);
        if (Case.bPresent)
        {
            std::ofstream(Config, std::ios::binary) << Case.Bytes;
        }
        const FProgramSession::FRun Run = Session.Run("-Frames=10");
        // EXPECT rather than ASSERT here and below, so one failing case does not keep the others
        // from running.
        EXPECT_EQ(Run.ExitCode, 2) << Case.Name;
        EXPECT_NE(Run.Errors.find("Cannot start"), std::string::npos) << Case.Name << ": " << Run.Errors;
        EXPECT_NE(Run.Errors.find(Session.ProjectDir().string()), std::string::npos) << Case.Name << ": " << Run.Errors;
        EXPECT_NE(Run.Errors.find("-ProjectDir="), std::string::npos) << Case.Name;
        EXPECT_LT(Run.Find("Login"), 0) << Case.Name << ": nothing plays";
        EXPECT_FALSE(std::filesystem::exists(Session.ProjectDir() / "Saved")) << Case.Name << ": nothing is written";
    }

    FProgramSession Elsewhere;
    // The session's own folder holds a complete project, so exit code 2 shows that -ProjectDir is
    // obeyed without falling back to the working folder.
    const FProgramSession::FRun Run = Elsewhere.Run("-ProjectDir=/nonexistent-vellmoor-project -Frames=10");
    EXPECT_EQ(Run.ExitCode, 2);
    EXPECT_NE(Run.Errors.find("/nonexistent-vellmoor-project"), std::string::npos) << Run.Errors;
}
