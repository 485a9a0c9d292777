#pragma once

#include "economy/RecordJson.h"

#include <string>

namespace Engine
{
class PreferenceStore;
}

namespace Vantrel
{

// The one facade over the preference store: texts and integers by key, and the flush.
// Writes are visible to later reads at once and reach durable storage at SavePlayerData.
class DataManager
{
public:
    static constexpr const char* USER_LANGUAGE = "user_lang";
    // Suffix of the key under which a stored text that is not a valid record is kept.
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

    explicit DataManager(Engine::PreferenceStore& store) : _store(store) {}

    void Initialize();
    // Reads "user_lang" ahead of use; changes nothing in the store.
    void LoadPlayerData();
    // The text of "user_lang" as read by LoadPlayerData (empty when none).
    const std::string& GetUserLanguage() const { return _userLanguage; }

    void StoreStringData(const std::string& key, const std::string& value);
    // The text under the key, or the empty text.
    std::string GetStringData(const std::string& key) const;
    void StoreIntData(const std::string& key, int value);
    // The integer under the key, or 0.
    int GetIntData(const std::string& key) const;
    void SavePlayerData();

    // The record stored under the key: a fresh one when nothing is stored; when the text is not
    // a valid record it is kept under key + CORRUPT_SUFFIX (flushed), an error is logged, and a
    // fresh record is used.
    template <typename TRecord> TRecord LoadRecord(const std::string& key)
    {
        const std::string text = GetStringData(key);
        if (text.empty())
        {
            return TRecord();
        }
        try
        {
            return DecodeRecord<TRecord>(text);
        }
        catch (const RecordFormatError& error)
        {
            KeepCorruptRecord(key, text, TRecord::RECORD_NAME, error.what());
            return TRecord();
        }
    }

    // Encodes the whole record, stores it under the key and flushes.
    template <typename TRecord> void StoreRecord(const std::string& key, const TRecord& record)
    {
        StoreStringData(key, EncodeRecord(record));
        SavePlayerData();
    }

private:
    void KeepCorruptRecord(const std::string& key, const std::string& text, const char* recordName,
                           const std::string& problem);

    Engine::PreferenceStore& _store;
    std::string _userLanguage;
};

} // namespace Vantrel
