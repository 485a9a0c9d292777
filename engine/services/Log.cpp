#include "engine/services/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine
{

namespace
{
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
} // namespace

void Log::Write(LogLevel level, const std::string& text)
{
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
    std::fprintf(stderr, "[%s] %s\n", Tag(level), text.c_str());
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
