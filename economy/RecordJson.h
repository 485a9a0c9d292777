#pragma once

#include "tools/ParsedJson.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Vantrel
{

// A stored text that is not a valid record; the message names the member path and the problem.
class RecordFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the members of one stored JSON object into a record. A member that is absent keeps
// the field's current (default) value; a member of the wrong kind throws RecordFormatError
// naming its path ("_items[2].BoosterType").
class RecordReader
{
public:
    // Throws RecordFormatError when `value` is not a JSON object. `record` names the record in
    // warnings ("InventoryData").
    RecordReader(const nlohmann::json& value, std::string path, std::string record = {});

    void Read(const char* member, int& field) const;
    // An integer that the game keeps within [minimum, maximum]: a stored value outside is held at
    // the nearer end, with a warning in the log.
    void ReadClamped(const char* member, int& field, int minimum, int maximum) const;
    void Read(const char* member, bool& field) const;
    void Read(const char* member, float& field) const;
    void Read(const char* member, double& field) const;
    void Read(const char* member, std::string& field) const;
    // An OLE Automation date: a number within the dates such a value can hold (years 100 to 9999).
    // A date the game's clock cannot count from, before FIRST_CLOCK_DATE or after LAST_CLOCK_DATE,
    // is held at the nearer end, with a warning in the log.
    void ReadDate(const char* member, double& field) const;
    // 1800-01-01 and 2200-01-01: any two moments between them are less than the 292 years apart
    // that the clock's nanosecond time points can subtract.
    static constexpr double FIRST_CLOCK_DATE = -36522.0;
    static constexpr double LAST_CLOCK_DATE = 109575.0;

    // An enumeration stored by its number; only the listed values are accepted.
    template <typename TEnum>
    void ReadEnum(const char* member, TEnum& field, std::initializer_list<TEnum> accepted) const
    {
        int number = static_cast<int>(field);
        Read(member, number);
        for (TEnum value : accepted)
        {
            if (static_cast<int>(value) == number)
            {
                field = value;
                return;
            }
        }
        throw RecordFormatError(MemberPath(member) + ": " + std::to_string(number) + " is not a known value");
    }

    // A list of nested objects; `readElement(reader)` reads one element and appends it.
    template <typename TReadElement> void ReadList(const char* member, TReadElement readElement) const
    {
        const nlohmann::json* value = Find(member);
        if (!value)
        {
            return;
        }
        if (!value->is_array())
        {
            throw RecordFormatError(MemberPath(member) + ": expected a list");
        }
        for (std::size_t i = 0; i < value->size(); ++i)
        {
            readElement(
                RecordReader((*value)[i], MemberPath(member) + "[" + std::to_string(i) + "]", _record));
        }
    }

    std::string MemberPath(const char* member) const;

private:
    const nlohmann::json* Find(const char* member) const;

    const nlohmann::json& _value;
    std::string _path;
    std::string _record;
};

// Parses a stored text as JSON and reads it as TRecord (TRecord::FromJson); throws
// RecordFormatError naming what is wrong.
template <typename TRecord> TRecord DecodeRecord(const std::string& text)
{
    const Tools::ParsedJson document = Tools::ParseJson(text);
    if (document.Problem == Tools::ParsedJson::EProblem::Syntax)
    {
        throw RecordFormatError("not valid JSON (at byte " + std::to_string(document.Offset + 1) + ")");
    }
    if (!document.Ok())
    {
        throw RecordFormatError("not valid JSON: " + document.Detail + " (at byte " +
                                std::to_string(document.Offset + 1) + ")");
    }
    return TRecord::FromJson(document.Value);
}

template <typename TRecord> std::string EncodeRecord(const TRecord& record)
{
    return record.ToJson().dump();
}

} // namespace Vantrel
