/*
 * Sorts the words of a command into positionals, flags and options with values, and converts the
 * values when they are read. Parse refuses names the command did not allow, missing values and
 * repeated options. Number formats and ranges are checked later, in GetInt and GetUnsigned,
 * because only the caller of those knows the bounds.
 */
#include "cli/Arguments.h"

#include "cli/UsageError.h"

#include <charconv>
#include <limits>

namespace Vantrel::Cli
{

namespace
{
bool Contains(std::initializer_list<std::string_view> names, std::string_view name)
{
    for (const std::string_view candidate : names)
    {
        if (candidate == name)
        {
            return true;
        }
    }
    return false;
}
} // namespace

Arguments Arguments::Parse(const std::vector<std::string>& args,
                           std::initializer_list<std::string_view> valueOptions,
                           std::initializer_list<std::string_view> flags, std::size_t maxPositionals)
{
    Arguments result;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // A word needs "--" and at least one more character to be an option, so "-", "-x" and a
        // bare "--" count as positionals.
        if (arg.size() < 3 || arg.rfind("--", 0) != 0)
        {
            if (result._positionals.size() >= maxPositionals)
            {
                throw UsageError("unexpected argument '" + arg + "'");
            }
            result._positionals.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        // The first '=' splits the word, so "--name=a=b" gives the value "a=b". The value is
        // copied out before the resize cuts it off the name.
        if (const auto equals = name.find('='); equals != std::string::npos)
        {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (Contains(flags, name))
        {
            if (value)
            {
                throw UsageError("--" + name + " takes no value");
            }
            // Flags are a set, so repeating one changes nothing, unlike a repeated option with a
            // value.
            result._flags.insert(name);
            continue;
        }
        if (!Contains(valueOptions, name))
        {
            throw UsageError("unknown option --" + name);
        }
        if (!value)
        {
            // A following word that starts with "--" is read as the next option, not as the value;
            // such a value has to be written as "--name=--value". A single dash is accepted, so
            // "-5" can be a value.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
            {
                throw UsageError("--" + name + " needs a value");
            }
            value = args[++i];
        }
        // Catches "--name=" as well as an empty word after the name.
        if (value->empty())
        {
            throw UsageError("--" + name + " needs a value");
        }
        // emplace leaves an existing entry alone and reports false, which is how a second use is
        // noticed.
        if (!result._values.emplace(name, *value).second)
        {
            throw UsageError("--" + name + " is given twice");
        }
    }
    return result;
}

bool Arguments::Has(std::string_view name) const
{
    return _flags.find(name) != _flags.end() || _values.find(name) != _values.end();
}

std::optional<std::string> Arguments::Get(std::string_view name) const
{
    const auto it = _values.find(name);
    if (it == _values.end())
    {
        return std::nullopt;
    }
    return it->second;
}

std::string Arguments::GetString(std::string_view name, const std::string& fallback) const
{
    return Get(name).value_or(fallback);
}

std::string Arguments::Require(std::string_view name) const
{
    const auto value = Get(name);
    if (!value)
    {
        throw UsageError("--" + std::string(name) + " is required");
    }
    return *value;
}

int Arguments::GetInt(std::string_view name, int fallback, int minimum) const
{
    // With this maximum no parsed int can be too large, so the "at most" message appears only for
    // numbers that overflow int.
    return GetInt(name, fallback, minimum, std::numeric_limits<int>::max());
}

int Arguments::GetInt(std::string_view name, int fallback, int minimum, int maximum) const
{
    const auto value = Get(name);
    if (!value)
    {
        return fallback;
    }
    int result = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, result);
    // Tells a number that is too large from one that is too small, since from_chars reports both
    // as out of range. "99999999999" is all digits and gets the "at most" message; "-99999999999"
    // falls through to the "at least" one.
    const bool digits =
        !value->empty() && ptr == end && value->find_first_not_of("0123456789") == std::string::npos;
    if ((ec == std::errc::result_out_of_range && digits) ||
        (ec == std::errc() && ptr == end && result > maximum))
    {
        throw UsageError("--" + std::string(name) + " must be at most " + std::to_string(maximum) +
                         ", not '" + *value + "'");
    }
    // Takes the remaining failures: no number at all, trailing text as in "12x", and values below
    // the minimum.
    if (ec != std::errc() || ptr != end || result < minimum)
    {
        throw UsageError("--" + std::string(name) + " must be a whole number of at least " +
                         std::to_string(minimum) + ", not '" + *value + "'");
    }
    return result;
}

std::uint64_t Arguments::GetUnsigned(std::string_view name, std::uint64_t fallback) const
{
    const auto value = Get(name);
    if (!value)
    {
        return fallback;
    }
    std::uint64_t result = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, result);
    // For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of
    // wrapping round to a huge value.
    if (ec != std::errc() || ptr != end)
    {
        throw UsageError("--" + std::string(name) +
                         " must be a whole number from 0 to 18446744073709551615, not '" + *value + "'");
    }
    return result;
}

} // namespace Vantrel::Cli
