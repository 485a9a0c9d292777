/*
 * Starts a child with its standard output on a pipe, collects that output in a buffer and reaps
 * the child at the end. ReadLine and ReadAll both draw on the buffer that Fill tops up, so they
 * can be mixed without losing text. Callers drain the output before Wait, since a child blocked on
 * a full pipe never exits.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Product
{

namespace
{

// This process's environment with the given settings put over it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& settings)
{
    // Inherited entries that a setting names are dropped, so no such name appears twice: PATH=/a
    // with the setting PATH=/b leaves only PATH=/b.
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const std::string& setting : settings)
        {
            replaced = replaced || setting.substr(0, setting.find('=')) == name;
        }
        if (!replaced)
        {
            merged.push_back(text);
        }
    }
    merged.insert(merged.end(), settings.begin(), settings.end());
    return merged;
}

// The pointers lead into the strings of `texts`, which must stay alive and unchanged while they
// are used; the closing null ends the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
    {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment)
{
    // O_CLOEXEC keeps both pipe ends out of the started program; the dup2 copy on standard output
    // does not carry the flag and survives.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = arguments;
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    _started = Clock::now();
    const int error = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write end must be closed as well: while it is open, reading would never reach
    // the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0)
    {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(error));
    }
    _output = pipeFds[0];
}

ChildProcess::~ChildProcess()
{
    if (_pid > 0)
    {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_output >= 0)
    {
        ::close(_output);
    }
}

bool ChildProcess::Fill(std::chrono::milliseconds timeout)
{
    if (_ended)
    {
        return false;
    }
    // A timeout or a failed poll returns false but leaves _ended unset, so a later call may still
    // read; only a read of nothing or an error ends the output for good.
    pollfd p{_output, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
    {
        return false;
    }
    char chunk[4096];
    const ssize_t n = ::read(_output, chunk, sizeof(chunk));
    if (n <= 0)
    {
        _ended = true;
        return false;
    }
    _buffer.append(chunk, static_cast<std::size_t>(n));
    _arrived = Clock::now();
    return true;
}

std::optional<std::pair<std::string, ChildProcess::Clock::time_point>>
ChildProcess::ReadLine(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (true)
    {
        if (const std::size_t end = _buffer.find('\n'); end != std::string::npos)
        {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            // The time belongs to the last chunk read, so lines that came in one chunk share it.
            return std::pair{std::move(line), _arrived};
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || (!Fill(left) && (_ended || Clock::now() >= deadline)))
        {
            return std::nullopt;
        }
    }
}

std::string ChildProcess::ReadAll()
{
    while (Fill(std::chrono::hours(1)))
    {
    }
    return std::exchange(_buffer, {});
}

void ChildProcess::Signal(int signal) const
{
    if (_pid > 0)
    {
        ::kill(_pid, signal);
    }
}

ChildProcess::Exit ChildProcess::Wait()
{
    Exit exit;
    rusage usage{};
    if (_pid > 0 && ::wait4(_pid, &exit.Status, 0, &usage) == _pid)
    {
        exit.PeakResidentKb = usage.ru_maxrss;
    }
    // Forgetting the pid keeps Signal and the destructor from hitting an unrelated process that
    // was later given the same number.
    _pid = -1;
    return exit;
}

std::string ThisProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

} // namespace Product
