#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LogLevel
{
    Message,
    Warning,
    Error
};

// Where log lines go; the default sink writes to standard error.
using LogSink = std::function<void(LogLevel, const std::string&)>;

class Log
{
public:
    static void Write(LogLevel level, const std::string& text);

    static void Message(const std::string& text) { Write(LogLevel::Message, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }

    template <typename... Args> static void MessageFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Message, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void WarningFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void ErrorFormat(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Replaces the sink; returns the previous one. An empty sink restores the default.
    static LogSink SetSink(LogSink sink);
    // Lines below this level are dropped (the default keeps everything).
    static void SetMinimumLevel(LogLevel level);
};

// Collects log lines while alive (tests read them back); restores the previous sink.
class ScopedLogCapture
{
public:
    struct Line
    {
        LogLevel Level;
        std::string Text;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<Line> _lines;
    LogSink _previous;
};

} // namespace Engine
