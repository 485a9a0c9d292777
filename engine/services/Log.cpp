/*
 * Sends log lines to one process-wide sink, or to SDL's log when no sink is installed. Write
 * checks the minimum level and picks the sink under a mutex, then delivers the line outside it. A
 * scoped capture swaps itself in as that sink and puts the earlier one back when it ends.
 */
#include "engine/services/Log.h"

#include <SDL_log.h>
#include <cstdio>
#include <mutex>

namespace Engine
{

namespace
{
// Function-local statics are built on first use, so code that logs during static initialization
// still finds them ready.
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink()
{
    static LogSink sink;
    return sink;
}

LogLevel& MinimumLevel()
{
    static LogLevel level = LogLevel::Message;
    return level;
}

SDL_LogPriority Priority(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Message:
        return SDL_LOG_PRIORITY_INFO;
    case LogLevel::Warning:
        return SDL_LOG_PRIORITY_WARN;
    case LogLevel::Error:
        return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_INFO;
}

#if !defined(__ANDROID__) && !defined(__IPHONEOS__) && !defined(__EMSCRIPTEN__)
// On a desktop the lines go to standard error as before ("[warning] text"); a phone's or a
// browser's own output of SDL_Log (the system log, the console) is left as it is.
const char* Tag(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Message:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "log";
}

void WriteToStandardError(void*, int, SDL_LogPriority priority, const char* message)
{
    const LogLevel level = priority >= SDL_LOG_PRIORITY_ERROR  ? LogLevel::Error
                           : priority >= SDL_LOG_PRIORITY_WARN ? LogLevel::Warning
                                                               : LogLevel::Message;
    std::fprintf(stderr, "[%s] %s\n", Tag(level), message);
}

// The initializer runs for its side effect: SDL's output is redirected during static
// initialization.
const bool DESKTOP_OUTPUT = []
{
    SDL_LogSetOutputFunction(&WriteToStandardError, nullptr);
    return true;
}();
#endif
} // namespace

void Log::Write(LogLevel level, const std::string& text)
{
    // The sink is copied so that it can run after the lock is released. Called under this
    // non-recursive mutex, a sink that logs or calls SetSink would deadlock.
    LogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        if (level < MinimumLevel())
        {
            return;
        }
        sink = CurrentSink();
    }
    if (sink)
    {
        sink(level, text);
        return;
    }
    // The text is passed as an argument, so a percent sign in it is not read as a format.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, Priority(level), "%s", text.c_str());
}

LogSink Log::SetSink(LogSink sink)
{
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

ScopedLogCapture::ScopedLogCapture()
{
    // The lambda holds this object's address, so the object must not be copied; nested captures
    // must end in reverse order to restore the right sinks.
    _previous = Log::SetSink(
        [this](LogLevel level, const std::string& text) {
            _lines.push_back({level, text});
        });
}

ScopedLogCapture::~ScopedLogCapture()
{
    Log::SetSink(std::move(_previous));
}

int ScopedLogCapture::Count(LogLevel level) const
{
    int count = 0;
    for (const auto& line : _lines)
    {
        count += line.Level == level ? 1 : 0;
    }
    return count;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const
{
    for (const auto& line : _lines)
    {
        if (line.Text.find(fragment) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

} // namespace Engine
