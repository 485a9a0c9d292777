#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vantrel
{

// One level's progress: unlocked with no result yet (Score -1) or the score it last ended with.
struct ProgressData
{
    std::string Id;
    int Score = -1;
};

// Every level that is unlocked or has been played, stored under "game_progress_json".
struct GameProgressData
{
    static constexpr const char* RECORD_NAME = "GameProgressData";

    std::vector<ProgressData> Data;

    // The first entry with that identifier gets the score; otherwise a new entry is appended.
    void SetData(const std::string& id, int score);
    // Appends (id, -1) unless an entry with that identifier exists (its score stays).
    void CreateData(const std::string& id);

    nlohmann::ordered_json ToJson() const;
    // Throws RecordFormatError; absent members keep their defaults.
    static GameProgressData FromJson(const nlohmann::json& value);
};

} // namespace Vantrel
