/*
 * Turns the two audio switches into a JSON object and back; FromJson starts from a default record,
 * so a member missing from the stored object keeps its default.
 */
#include "economy/PlayerSettings.h"

#include "economy/RecordJson.h"

namespace Vantrel
{

nlohmann::ordered_json PlayerSettings::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Music"] = Music;
    json["Sfx"] = Sfx;
    return json;
}

PlayerSettings PlayerSettings::FromJson(const nlohmann::json& value)
{
    PlayerSettings settings;
    const RecordReader reader(value, "", RECORD_NAME);
    reader.Read("Music", settings.Music);
    reader.Read("Sfx", settings.Sfx);
    return settings;
}

} // namespace Vantrel
