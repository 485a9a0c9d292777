/*
 * Reads typed members out of one stored JSON object. The Read overloads share a pattern: Find
 * looks the member up, an absent one leaves the field alone, and a wrong kind throws with the path
 * from MemberPath. ReadClamped and ReadDate build on Read and pull an outlying value into range
 * with a warning. A field is assigned only after its value has passed the checks, so a throw
 * leaves that field unchanged.
 */
#include "economy/RecordJson.h"

#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Vantrel
{

namespace
{
// The stored value as shown in a message, cut short when long.
std::string Shown(const nlohmann::json& value)
{
    std::string text = value.dump();
    if (text.size() > 40)
    {
        // 37 characters and the three dots make 40, the longest text shown.
        text = text.substr(0, 37) + "...";
    }
    return text;
}
} // namespace

// The reader keeps a reference to the JSON value, which must outlive it. The body uses _path
// because the parameter has already been moved from.
RecordReader::RecordReader(const nlohmann::json& value, std::string path, std::string record)
    : _value(value), _path(std::move(path)), _record(std::move(record))
{
    if (!_value.is_object())
    {
        throw RecordFormatError((_path.empty() ? std::string("the record") : _path) + ": expected an object");
    }
}

std::string RecordReader::MemberPath(const char* member) const
{
    return _path.empty() ? std::string(member) : _path + "." + member;
}

const nlohmann::json* RecordReader::Find(const char* member) const
{
    const auto it = _value.find(member);
    return it == _value.end() ? nullptr : &*it;
}

void RecordReader::Read(const char* member, int& field) const
{
    const nlohmann::json* value = Find(member);
    if (!value)
    {
        return;
    }
    // The unsigned test has to come first: is_number_integer is also true for unsigned values, and
    // reading a huge one as int64 would turn it negative.
    if (value->is_number_unsigned())
    {
        const auto number = value->get<std::uint64_t>();
        // 3000000000 is above the int maximum of 2147483647, so it skips the return and reaches
        // the range error at the end.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        {
            field = static_cast<int>(number);
            return;
        }
    }
    else if (value->is_number_integer())
    {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        {
            field = static_cast<int>(number);
            return;
        }
    }
    else
    {
        // A number with a fraction part, even 5.0, is a float to the JSON library and ends here.
        throw RecordFormatError(MemberPath(member) + ": expected an integer, found " + Shown(*value));
    }
    throw RecordFormatError(MemberPath(member) + ": " + Shown(*value) + " is out of the integer range");
}

void RecordReader::ReadClamped(const char* member, int& field, int minimum, int maximum) const
{
    // Reading into a copy keeps the original number for the warning. With the member absent the
    // copy holds the field's default, which is clamped too. With limits 0 to 5, a stored 9 becomes
    // 5.
    int stored = field;
    Read(member, stored);
    field = std::clamp(stored, minimum, maximum);
    if (field != stored)
    {
        Engine::Log::WarningFormat(
            "[RecordReader] The stored {0} {1} is {2}, outside {3} to {4}; {5} is used",
            _record.empty() ? "record's" : _record, MemberPath(member), stored, minimum, maximum, field);
    }
}

void RecordReader::Read(const char* member, bool& field) const
{
    const nlohmann::json* value = Find(member);
    if (!value)
    {
        return;
    }
    if (!value->is_boolean())
    {
        throw RecordFormatError(MemberPath(member) + ": expected true or false, found " + Shown(*value));
    }
    field = value->get<bool>();
}

void RecordReader::Read(const char* member, float& field) const
{
    double number = field;
    Read(member, number);
    // Checked while still a double: 1e39 fits a double but not a float, and converting it would be
    // undefined.
    if (std::fabs(number) > std::numeric_limits<float>::max())
    {
        throw RecordFormatError(MemberPath(member) + ": out of range");
    }
    field = static_cast<float>(number);
}

void RecordReader::Read(const char* member, double& field) const
{
    const nlohmann::json* value = Find(member);
    if (!value)
    {
        return;
    }
    // Integers count as numbers too, so a stored 3 is read as 3.0.
    if (!value->is_number())
    {
        throw RecordFormatError(MemberPath(member) + ": expected a number, found " + Shown(*value));
    }
    field = value->get<double>();
}

void RecordReader::Read(const char* member, std::string& field) const
{
    const nlohmann::json* value = Find(member);
    if (!value)
    {
        return;
    }
    if (!value->is_string())
    {
        throw RecordFormatError(MemberPath(member) + ": expected a text, found " + Shown(*value));
    }
    field = value->get<std::string>();
}

void RecordReader::ReadDate(const char* member, double& field) const
{
    constexpr double FIRST_DATE = -657435.0;       // 0100-01-01
    constexpr double LAST_DATE = 2958465.99999999; // 9999-12-31 23:59:59
    double date = field;
    Read(member, date);
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(date >= FIRST_DATE && date <= LAST_DATE))
    {
        throw RecordFormatError(MemberPath(member) + ": " + fmt::format("{}", date) + " is not a date");
    }
    // Two ranges apply: -700000 is no date and has thrown above, while -40000 is a date too early
    // for the clock and becomes -36522.
    field = std::clamp(date, FIRST_CLOCK_DATE, LAST_CLOCK_DATE);
    if (field != date)
    {
        Engine::Log::WarningFormat(
            "[RecordReader] The stored {0} {1} is the date {2}, outside {3} to {4}; {5} is used",
            _record.empty() ? "record's" : _record, MemberPath(member), date, FIRST_CLOCK_DATE,
            LAST_CLOCK_DATE, field);
    }
}

} // namespace Vantrel
