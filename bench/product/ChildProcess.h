#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Product
{

// A program run as a fresh process (posix_spawn: fork and exec), its standard output read line
// by line as it comes, each line with the moment it arrived; standard error goes to /dev/null.
// The moment of the spawn is Started(). Waiting answers the exit status and the peak resident
// memory of the process (wait4). A child still running when the object goes is killed.
class ChildProcess
{
public:
    using Clock = std::chrono::steady_clock;

    // `environment` holds NAME=VALUE settings added to (or replacing those of) this process's.
    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    Clock::time_point Started() const { return _started; }
    pid_t Pid() const { return _pid; }

    // The next line of output and when it arrived (the child flushes each line); none at the end of the
    // output or when no line came within the timeout.
    std::optional<std::pair<std::string, Clock::time_point>> ReadLine(std::chrono::milliseconds timeout);
    // Everything left of the output, until the process closes it.
    std::string ReadAll();

    void Signal(int signal) const;

    struct Exit
    {
        int Status = 0;          // as from waitpid
        long PeakResidentKb = 0; // ru_maxrss
    };
    Exit Wait();

private:
    bool Fill(std::chrono::milliseconds timeout);

    pid_t _pid = -1;
    int _output = -1;
    Clock::time_point _started;
    Clock::time_point _arrived; // of the last output read
    std::string _buffer;
    bool _ended = false;
};

// The path of this program (to run it again in another role).
std::string ThisProgram();

} // namespace Product
