#include "economy/GameProgressData.h"

#include "economy/RecordJson.h"

#include <algorithm>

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
    const RecordReader reader(value, "");
    reader.ReadList("Data",
                    [&](const RecordReader& element)
                    {
                        ProgressData entry;
                        element.Read("Id", entry.Id);
                        element.Read("Score", entry.Score);
                        record.Data.push_back(std::move(entry));
                    });
    return record;
}

} // namespace Vantrel
