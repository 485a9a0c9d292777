#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Cli
{

// The options and positional arguments of one command. Options take the forms
// "--name value" and "--name=value"; every problem throws UsageError.
class Arguments
{
public:
    static Arguments Parse(const std::vector<std::string>& args,
                           std::initializer_list<std::string_view> valueOptions,
                           std::initializer_list<std::string_view> flags, std::size_t maxPositionals);

    bool Has(std::string_view name) const;
    std::optional<std::string> Get(std::string_view name) const;
    std::string GetString(std::string_view name, const std::string& fallback) const;
    std::string Require(std::string_view name) const;
    // A whole number of at least `minimum`; the option's absence gives `fallback`.
    int GetInt(std::string_view name, int fallback, int minimum) const;
    // The same, refusing values above `maximum` (a documented bound of the option).
    int GetInt(std::string_view name, int fallback, int minimum, int maximum) const;
    std::uint64_t GetUnsigned(std::string_view name, std::uint64_t fallback) const;
    const std::vector<std::string>& Positionals() const { return _positionals; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::set<std::string, std::less<>> _flags;
    std::vector<std::string> _positionals;
};

} // namespace Vantrel::Cli
