/*
 * Keeps level progress as a flat list of identifiers with scores and converts it to and from JSON.
 * SetData overwrites a score, even with a lower one, while CreateData adds only what is missing,
 * so unlocking a level again cannot erase its result. Nothing here writes to storage; the caller
 * does that with the JSON value.
 */
#include "economy/GameProgressData.h"

#include "economy/RecordJson.h"

#include <algorithm>
#include <limits>

namespace Vantrel
{

void GameProgressData::SetData(const std::string& id, int score)
{
    const auto it =
        std::find_if(Data.begin(), Data.end(), [&](const ProgressData& entry) { return entry.Id == id; });
    if (it != Data.end())
    {
        it->Score = score;
        return;
    }
    Data.push_back(ProgressData{id, score});
}

void GameProgressData::CreateData(const std::string& id)
{
    const bool exists =
        std::any_of(Data.begin(), Data.end(), [&](const ProgressData& entry) { return entry.Id == id; });
    if (!exists)
    {
        Data.push_back(ProgressData{id, -1});
    }
}

nlohmann::ordered_json GameProgressData::ToJson() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ProgressData& entry : Data)
    {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["Id"] = entry.Id;
        item["Score"] = entry.Score;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Data"] = std::move(list);
    return json;
}

GameProgressData GameProgressData::FromJson(const nlohmann::json& value)
{
    GameProgressData record;
    const RecordReader reader(value, "", RECORD_NAME);
    // Entries are appended in stored order with no check for duplicates. If an identifier occurs
    // twice, SetData updates the first entry and leaves the second as it was.
    reader.ReadList("Data",
                    [&](const RecordReader& element)
                    {
                        ProgressData entry;
                        element.Read("Id", entry.Id);
                        // -1: unlocked without a result; no score is below 0.
                        element.ReadClamped("Score", entry.Score, -1, std::numeric_limits<int>::max());
                        record.Data.push_back(std::move(entry));
                    });
    return record;
}

} // namespace Vantrel
