/*
 * Passes texts and integers to the preference store and decides when they are flushed. Setters
 * change the store at once, while SavePlayerData makes the changes durable, or just notes the wish
 * when a Transaction is open; the outermost Commit then does the one real save. Update repeats
 * saves that left changes pending. A value of the wrong kind or an undecodable record is copied to
 * a side key before the game goes on without it.
 */
#include "economy/DataManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

#include <utility>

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
    // The kind is checked before the read; afterwards the key is gone, so the read below yields
    // the empty text.
    if (_store.KindOf(key) == Engine::PreferenceStore::ValueKind::Integer)
    {
        KeepMisplacedValue(key, "a text");
    }
    return _store.GetString(key);
}

void DataManager::StoreIntData(const std::string& key, int value)
{
    _store.SetInt(key, value);
}

int DataManager::GetIntData(const std::string& key) const
{
    if (_store.KindOf(key) == Engine::PreferenceStore::ValueKind::Text)
    {
        KeepMisplacedValue(key, "an integer");
    }
    return _store.GetInt(key);
}

void DataManager::Transaction::Commit()
{
    if (_data == nullptr)
    {
        return;
    }
    // Clearing _data first makes a second call do nothing, so the destructor may follow an
    // explicit Commit.
    DataManager& data = *std::exchange(_data, nullptr);
    // With two nested transactions the inner end lowers the depth to 1 and leaves the flag alone;
    // the outer one reaches 0 and saves. The flag is cleared before the save because
    // IsPlayerDataDurable counts it as unsaved work.
    if (--data._transactionDepth == 0 && std::exchange(data._saveHeldBack, false))
    {
        data.SavePlayerData();
    }
}

void DataManager::SavePlayerData()
{
    if (InTransaction())
    {
        _saveHeldBack = true;
        return;
    }
    _store.Flush();
    if (IsPlayerDataDurable())
    {
        OnPlayerDataSaved.Invoke();
    }
    if (!IsSavingPlayerData() && !_toldProgressNotSaved)
    {
        _toldProgressNotSaved = true;
        Engine::Log::ErrorFormat(
            "[DataManager] Progress cannot be saved ({0}); the game goes on with what it "
            "holds and the stored data is left as it is",
            _store.SaveProblem());
        OnProgressNotSaved.Invoke();
    }
}

void DataManager::AllowWritingToDisk()
{
    if (_store.IsWaitingForFile())
    {
        _store.WriteFile();
        // Goes through the normal save so that listeners hear whether the data is now durable.
        SavePlayerData();
    }
}

bool DataManager::IsSavingPlayerData() const
{
    return _store.SaveProblem().empty();
}

bool DataManager::IsPlayerDataDurable() const
{
    return IsSavingPlayerData() && !_store.HasPendingChanges() && !_saveHeldBack &&
           !_store.IsWaitingForFile();
}

void DataManager::Update(float deltaTime)
{
    // Resetting the timer here gives a new failure a full RETRY_SECONDS before its first retry.
    if (!_store.HasPendingChanges() || InTransaction())
    {
        _sinceRetry = 0.0f;
        return;
    }
    _sinceRetry += deltaTime;
    if (_sinceRetry >= RETRY_SECONDS)
    {
        _sinceRetry = 0.0f;
        SavePlayerData();
    }
}

// The const counterpart of SavePlayerData for the readers: it raises no event, which is why
// _saveHeldBack is mutable.
void DataManager::FlushUnlessGrouped() const
{
    if (InTransaction())
    {
        _saveHeldBack = true;
        return;
    }
    _store.Flush();
}

void DataManager::KeepMisplacedValue(const std::string& key, const char* expected) const
{
    // The copy is written before the key is deleted, and both go out in the same flush, or with
    // the transaction under way.
    const std::string sideKey = _store.KeepAsideKey(key);
    std::string shown;
    if (_store.KindOf(key) == Engine::PreferenceStore::ValueKind::Integer)
    {
        const int value = _store.GetInt(key);
        _store.SetInt(sideKey, value);
        shown = std::to_string(value);
    }
    else
    {
        const std::string text = _store.GetString(key);
        _store.SetString(sideKey, text);
        // Shortens the logged text only; the side key gets it whole. Over 40 bytes, the first 37
        // and three dots are shown, 40 in total.
        shown = "\"" + (text.size() > 40 ? text.substr(0, 37) + "..." : text) + "\"";
    }
    _store.DeleteKey(key);
    // A store that cannot save is reported by the next SavePlayerData.
    FlushUnlessGrouped();
    Engine::Log::ErrorFormat("[DataManager] The stored \"{0}\" holds {1} where {2} belongs; it is kept under "
                             "\"{3}\" and the key reads as absent",
                             key, shown, expected, sideKey);
}

// Unlike KeepMisplacedValue, leaves the original key in place; the next StoreRecord under it
// replaces the text.
void DataManager::KeepCorruptRecord(const std::string& key, const std::string& text, const char* recordName,
                                    const std::string& problem)
{
    const std::string sideKey = _store.KeepAsideKey(key);
    StoreStringData(sideKey, text);
    SavePlayerData();
    Engine::Log::ErrorFormat(
        "[DataManager] The stored \"{0}\" is not a valid {1} ({2}); the text is kept under "
        "\"{3}\" and a fresh {1} is used",
        key, recordName, problem, sideKey);
}

} // namespace Vantrel
