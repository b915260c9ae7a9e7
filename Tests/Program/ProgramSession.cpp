/*
 * Runs the program through the shell inside a temporary copy of the project and returns its exit
 * code and captured streams. Run passes the three standard streams through files in that folder
 * and overwrites them on the next call. Whatever else the program writes there stays until the
 * destructor, so a later run of one session sees an earlier run's saves.
 */
#include "ProgramSession.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace
{
std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream Stream(Path, std::ios::binary);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    return Buffer.str();
}

std::string Quoted(const std::filesystem::path& Path)
{
    return "'" + Path.string() + "'";
}
} // namespace

FProgramSession::FProgramSession()
{
    std::string Pattern = (std::filesystem::temp_directory_path() / "vm-session-XXXXXX").string();
    Root = ::mkdtemp(Pattern.data()) ? std::filesystem::path(Pattern) : std::filesystem::path();
    const std::filesystem::path Source(VM_SOURCE_DIR);
    for (const char* Folder : {"Config", "Content"})
    {
        std::filesystem::copy(Source / Folder, Root / Folder, std::filesystem::copy_options::recursive);
    }
}

FProgramSession::~FProgramSession()
{
    std::error_code Error;
    std::filesystem::remove_all(Root, Error);
}

FProgramSession::FRun FProgramSession::Run(const std::string& Arguments, const std::string& StandardInput) const
{
    const std::filesystem::path Input = Root / "stdin.txt";
    const std::filesystem::path Output = Root / "stdout.txt";
    const std::filesystem::path Errors = Root / "stderr.txt";
    // The temporary stream closes at the end of this statement, so the text is complete before the
    // shell opens the file.
    std::ofstream(Input, std::ios::binary) << StandardInput;
    // The project is found as a user's would be: from the folder the program runs in, not from the environment.
    const std::string Command = "cd " + Quoted(Root) + " && env -u VM_PROJECT_DIR timeout 60 " +
                                Quoted(VM_PROGRAM_PATH) + " " + Arguments + " <" + Quoted(Input) + " >" +
                                Quoted(Output) + " 2>" + Quoted(Errors);
    // Blocks until the program ends; past 60 s timeout stops it and the exit code becomes 124.
    const int Status = std::system(Command.c_str());
    FRun Run;
    Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Output = ReadFile(Output);
    Run.Errors = ReadFile(Errors);
    return Run;
}

std::vector<std::string> FProgramSession::FRun::Lines() const
{
    std::vector<std::string> Result;
    std::istringstream Stream(Output);
    for (std::string Line; std::getline(Stream, Line);)
    {
        // Looks no further than the first ']', so brackets in the message survive: "[0.10] hit [x]
        // y" has it at 5 and yields "hit [x] y". If no space follows that bracket, the line is
        // kept whole.
        const std::size_t Close = Line.rfind("] ", Line.find(']') == std::string::npos ? 0 : Line.find(']'));
        Result.push_back(!Line.empty() && Line[0] == '[' && Close != std::string::npos ? Line.substr(Close + 2) : Line);
    }
    return Result;
}

int FProgramSession::FRun::Find(const std::string& Text, int From) const
{
    // Splits the output with Lines(), so the index returned fits a later Lines() call on the same
    // run.
    const std::vector<std::string> All = Lines();
    for (int Index = From < 0 ? 0 : From; Index < static_cast<int>(All.size()); ++Index)
    {
        if (All[static_cast<std::size_t>(Index)].find(Text) != std::string::npos)
        {
            return Index;
        }
    }
    return -1;
}
