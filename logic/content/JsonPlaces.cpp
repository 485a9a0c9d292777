#include "logic/content/JsonPlaces.h"

#include <fmt/format.h>
#include <set>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// One step of a field path: a key, or an index when Key is empty and IsIndex is set.
struct Step
{
    std::string Key;
    std::size_t Index = 0;
    bool IsIndex = false;
};

std::vector<Step> Steps(std::string_view path)
{
    std::vector<Step> steps;
    if (path == "top level")
    {
        return steps;
    }
    std::size_t i = 0;
    while (i < path.size())
    {
        if (path[i] == '.')
        {
            ++i;
            continue;
        }
        if (path[i] == '[')
        {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos)
            {
                break;
            }
            Step step;
            step.IsIndex = true;
            for (std::size_t j = i + 1; j < close; ++j)
            {
                if (path[j] < '0' || path[j] > '9')
                {
                    return steps;
                }
                step.Index = step.Index * 10 + static_cast<std::size_t>(path[j] - '0');
            }
            steps.push_back(step);
            i = close + 1;
            continue;
        }
        std::size_t end = i;
        while (end < path.size() && path[end] != '.' && path[end] != '[')
        {
            ++end;
        }
        steps.push_back({std::string(path.substr(i, end - i)), 0, false});
        i = end;
    }
    return steps;
}

bool IsControl(std::uint32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Walks a parsed JSON text.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    std::size_t Position() const { return _at; }

    void SkipSpace()
    {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
        {
            ++_at;
        }
    }

    char Peek()
    {
        SkipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }

    void Expect(char c)
    {
        if (Peek() == c)
        {
            ++_at;
        }
    }

    // A string at the position: its text (escapes decoded as far as the checks need) and the
    // first control character in it, if any.
    std::string String(std::optional<std::uint32_t>* control = nullptr)
    {
        std::string value;
        Expect('"');
        while (_at < _text.size() && _text[_at] != '"')
        {
            std::uint32_t code = static_cast<unsigned char>(_text[_at]);
            if (_text[_at] == '\\' && _at + 1 < _text.size())
            {
                const char escape = _text[++_at];
                switch (escape)
                {
                case 'b':
                    code = '\b';
                    break;
                case 'f':
                    code = '\f';
                    break;
                case 'n':
                    code = '\n';
                    break;
                case 'r':
                    code = '\r';
                    break;
                case 't':
                    code = '\t';
                    break;
                case 'u':
                    code = 0;
                    for (int i = 0; i < 4 && _at + 1 < _text.size(); ++i)
                    {
                        const char h = _text[++_at];
                        code = code * 16 +
                               static_cast<std::uint32_t>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
                    }
                    break;
                default:
                    code = static_cast<unsigned char>(escape);
                }
                value += code < 0x80 ? static_cast<char>(code) : '?';
            }
            else if (code == 0xC2 && _at + 1 < _text.size())
            {
                // U+0080 to U+00BF in UTF-8: C1 controls among them.
                const auto next = static_cast<unsigned char>(_text[_at + 1]);
                code = 0x80 + (next & 0x3F);
                value += _text[_at];
                value += _text[++_at];
            }
            else
            {
                value += _text[_at];
            }
            if (control != nullptr && !*control && IsControl(code))
            {
                *control = code;
            }
            ++_at;
        }
        ++_at;
        return value;
    }

    void SkipValue()
    {
        const char c = Peek();
        if (c == '{' || c == '[')
        {
            const char close = c == '{' ? '}' : ']';
            ++_at;
            while (Peek() != close && _at < _text.size())
            {
                if (c == '{')
                {
                    String();
                    Expect(':');
                }
                SkipValue();
                Expect(',');
            }
            ++_at;
        }
        else if (c == '"')
        {
            String();
        }
        else
        {
            while (_at < _text.size() && _text[_at] != ',' && _text[_at] != '}' && _text[_at] != ']' &&
                   _text[_at] != ' ' && _text[_at] != '\n' && _text[_at] != '\r' && _text[_at] != '\t')
            {
                ++_at;
            }
        }
    }

    // The offset of the value that `steps` lead to from the value at the position, or of the
    // deepest one on the way.
    std::size_t Descend(const std::vector<Step>& steps, std::size_t step)
    {
        const std::size_t here = (Peek(), _at);
        if (step == steps.size())
        {
            return here;
        }
        const Step& wanted = steps[step];
        const char c = Peek();
        if (c == '{' && !wanted.IsIndex)
        {
            ++_at;
            while (Peek() == '"')
            {
                const std::string key = String();
                Expect(':');
                if (key == wanted.Key)
                {
                    return Descend(steps, step + 1);
                }
                SkipValue();
                Expect(',');
            }
        }
        else if (c == '[' && wanted.IsIndex)
        {
            ++_at;
            for (std::size_t index = 0; Peek() != ']' && _at < _text.size(); ++index)
            {
                if (index == wanted.Index)
                {
                    return Descend(steps, step + 1);
                }
                SkipValue();
                Expect(',');
            }
        }
        return here;
    }

    std::optional<JsonPlaces::Fault> Check(const std::string& path)
    {
        const char c = Peek();
        const auto join = [&](const std::string& key) { return path.empty() ? key : path + "." + key; };
        if (c == '{')
        {
            ++_at;
            std::set<std::string> keys;
            while (Peek() == '"')
            {
                const std::size_t keyAt = _at;
                std::optional<std::uint32_t> control;
                const std::string key = String(&control);
                if (control)
                {
                    return JsonPlaces::Fault{join(key), keyAt,
                                             fmt::format("control character U+{0:04X} in a key", *control)};
                }
                if (!keys.insert(key).second)
                {
                    return JsonPlaces::Fault{join(key), keyAt,
                                             "the key \"" + key +
                                                 "\" is given twice in this object (which one counts "
                                                 "would be left to chance)"};
                }
                Expect(':');
                if (auto fault = Check(join(key)))
                {
                    return fault;
                }
                Expect(',');
            }
            ++_at;
        }
        else if (c == '[')
        {
            ++_at;
            for (std::size_t index = 0; Peek() != ']' && _at < _text.size(); ++index)
            {
                if (auto fault = Check(path + "[" + std::to_string(index) + "]"))
                {
                    return fault;
                }
                Expect(',');
            }
            ++_at;
        }
        else if (c == '"')
        {
            const std::size_t at = _at;
            std::optional<std::uint32_t> control;
            String(&control);
            if (control)
            {
                return JsonPlaces::Fault{
                    path, at,
                    fmt::format("control character U+{0:04X} in a text (texts hold printable "
                                "characters only)",
                                *control)};
            }
        }
        else
        {
            SkipValue();
        }
        return std::nullopt;
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};
} // namespace

std::size_t JsonPlaces::Find(std::string_view text, std::string_view path)
{
    Scanner scanner(text);
    return scanner.Descend(Steps(path), 0);
}

std::optional<JsonPlaces::Fault> JsonPlaces::FindFault(std::string_view text)
{
    Scanner scanner(text);
    return scanner.Check("");
}

std::pair<int, int> JsonPlaces::LineAndColumn(std::string_view text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
    {
        if (text[i] == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(end - lineStart + 1)};
}

} // namespace Vantrel::Gameplay::Logic
