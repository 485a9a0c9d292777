#pragma once

#include "economy/RecordJson.h"
#include "tools/Event.h"

#include <string>

namespace Engine
{
class PreferenceStore;
}

namespace Vantrel
{

// The one facade over the preference store: texts and integers by key, and the flush.
// Writes are visible to later reads at once and reach durable storage at SavePlayerData.
//
// What must be stored all or nothing (the end of a level, an unlock, a purchase's grant) runs
// inside a Transaction: every SavePlayerData made while it lives is held back, and its end makes
// everything one durable flush. A save that does not reach the file (another process holds it,
// the disk is full) keeps the changes pending; Update tries again in the background, at most once
// a RETRY_SECONDS, and never blocks a frame (the store answers at once).
class DataManager
{
public:
    static constexpr const char* USER_LANGUAGE = "user_lang";
    // Start of the suffix of the key under which a stored value that cannot be used is kept: a
    // text that is not a valid record, or a value of the other kind (a text where an integer
    // belongs). The whole key is the key, this, "-" and the time (a second copy its own name).
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
    static constexpr float RETRY_SECONDS = 1.0f;
    // The text key of the notice that the player's progress cannot be saved now (the file cannot
    // be written, or another program holds it); it says that the game keeps trying.
    static constexpr const char* PROGRESS_NOT_SAVED_KEY = "ui_progress_not_saved";

    // Raised once in a run, by the first save whose changes do not reach durable storage (the
    // store file cannot be written); the game then tells the player with PROGRESS_NOT_SAVED_KEY.
    // The game keeps playing from the values it read, and the stored data is left as it was.
    // Start-up itself may save: a listener bound after start-up first asks IsSavingPlayerData();
    // the two together tell the player once.
    Tools::Event<> OnProgressNotSaved;
    // Raised by every save after which nothing is left pending: all changes are durable.
    Tools::Event<> OnPlayerDataSaved;

    // Holds every save back while it lives; its end (or Commit) is one durable flush. Nested
    // transactions join the outermost one.
    class Transaction
    {
    public:
        explicit Transaction(DataManager& data) : _data(&data) { ++_data->_transactionDepth; }
        ~Transaction() { Commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Ends the transaction now: the outermost one saves what it held back.
        void Commit();

    private:
        DataManager* _data;
    };

    explicit DataManager(Engine::PreferenceStore& store) : _store(store) {}

    void Initialize();
    // Reads "user_lang" ahead of use; changes nothing in the store.
    void LoadPlayerData();
    // The text of "user_lang" as read by LoadPlayerData (empty when none).
    const std::string& GetUserLanguage() const { return _userLanguage; }

    void StoreStringData(const std::string& key, const std::string& value);
    // The text under the key, or the empty text. An integer found there is kept aside under
    // a key of its own (key + CORRUPT_SUFFIX + the time, flushed) and logged, and reads as the empty text:
    // reading changes no value the game sees, so the readers stay const.
    std::string GetStringData(const std::string& key) const;
    void StoreIntData(const std::string& key, int value);
    // The integer under the key, or 0. A text found there is kept aside the same way
    // (flushed) and logged, and reads as 0.
    int GetIntData(const std::string& key) const;
    // Lets the player's file be made: a store that waited for the player's consent writes
    // everything it holds now (see PreferenceStore::OpenWithoutCreating).
    void AllowWritingToDisk();
    // Flushes every change as one durable transaction (held back inside a Transaction).
    void SavePlayerData();
    // Whether saves reach durable storage (false while the store file cannot be written).
    bool IsSavingPlayerData() const;
    // Whether every change made so far is durable (none pending, none held back).
    bool IsPlayerDataDurable() const;
    bool InTransaction() const { return _transactionDepth > 0; }
    // Tries the saves that did not reach the file again, once a RETRY_SECONDS.
    void Update(float deltaTime);

    // The record stored under the key: a fresh one when nothing is stored; when the text is not
    // a valid record it is kept aside the same way (flushed), an error is logged, and a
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
    // Keeps a value of the wrong kind aside and clears the key.
    void KeepMisplacedValue(const std::string& key, const char* expected) const;
    // Flushes the store, or leaves the flush to the transaction under way.
    void FlushUnlessGrouped() const;

    Engine::PreferenceStore& _store;
    std::string _userLanguage;
    bool _toldProgressNotSaved = false;
    int _transactionDepth = 0;
    // A save was held back by the transaction under way.
    mutable bool _saveHeldBack = false;
    float _sinceRetry = 0.0f;
};

} // namespace Vantrel
