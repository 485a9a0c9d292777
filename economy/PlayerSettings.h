#pragma once

#include <nlohmann/json.hpp>

namespace Vantrel
{

// The audio switches, stored under "user_settings".
struct PlayerSettings
{
    static constexpr const char* RECORD_NAME = "PlayerSettings";

    bool Music = true;
    bool Sfx = true;

    nlohmann::ordered_json ToJson() const;
    // Throws RecordFormatError; absent members keep their defaults.
    static PlayerSettings FromJson(const nlohmann::json& value);
};

} // namespace Vantrel
