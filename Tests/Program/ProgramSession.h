#pragma once

#include <filesystem>
#include <string>
#include <vector>

/**
 * The game program run as a user runs it, in a project folder of its own: a temporary copy of the repository's
 * Config/ and Content/, whose Saved/ starts empty and lives as long as the session object. Runs are synchronous;
 * standard input is the text given (then ends), standard output is captured whole.
 */
class FProgramSession
{
public:
    FProgramSession();
    ~FProgramSession();
    FProgramSession(const FProgramSession&) = delete;
    FProgramSession& operator=(const FProgramSession&) = delete;

    struct FRun
    {
        int ExitCode = -1;
        std::string Output;
        std::string Errors;
        /** Output's lines without their "[time] " prefix. */
        std::vector<std::string> Lines() const;
        /** The index of the first line at or after From containing Text, or -1. */
        int Find(const std::string& Text, int From = 0) const;
    };

    /** Runs the program with Arguments (shell-quoted by the caller) in this project, StandardInput on its input. */
    FRun Run(const std::string& Arguments, const std::string& StandardInput = std::string()) const;

    const std::filesystem::path& ProjectDir() const { return Root; }
    std::filesystem::path SaveFile() const { return Root / "Saved" / "SaveGames" / "SaveGame.sav"; }

private:
    std::filesystem::path Root;
};
