#include "economy/DataManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

namespace Vantrel
{

void DataManager::Initialize()
{
    _userLanguage.clear();
}

void DataManager::LoadPlayerData()
{
    _userLanguage = GetStringData(USER_LANGUAGE);
}

void DataManager::StoreStringData(const std::string& key, const std::string& value)
{
    _store.SetString(key, value);
}

std::string DataManager::GetStringData(const std::string& key) const
{
    return _store.GetString(key);
}

void DataManager::StoreIntData(const std::string& key, int value)
{
    _store.SetInt(key, value);
}

int DataManager::GetIntData(const std::string& key) const
{
    return _store.GetInt(key);
}

void DataManager::SavePlayerData()
{
    _store.Flush();
}

void DataManager::KeepCorruptRecord(const std::string& key, const std::string& text, const char* recordName,
                                    const std::string& problem)
{
    const std::string sideKey = key + CORRUPT_SUFFIX;
    StoreStringData(sideKey, text);
    SavePlayerData();
    Engine::Log::ErrorFormat(
        "[DataManager] The stored \"{0}\" is not a valid {1} ({2}); the text is kept under "
        "\"{3}\" and a fresh {1} is used",
        key, recordName, problem, sideKey);
}

} // namespace Vantrel
