#pragma once

#include "shop/GrantedPurchasesData.h"

#include <string>

namespace Vantrel
{
class DataManager;
}

namespace Vantrel::Shop
{

// Remembers which store transactions have been granted, so that a purchase is granted exactly
// once even when the store delivers it again (it finishes a transaction only after the game
// has answered, so a crash in between brings it back at the next start).
//
// Record writes the mark without flushing: the grant that follows flushes it together with
// what it grants, in one durable transaction. Only the latest MAX_KEPT transactions are kept;
// a store delivers again only purchases it has not finished, which are far fewer.
class PurchaseGrantLedger
{
public:
    static constexpr const char* STORAGE_KEY = "shop_granted_purchases_json";
    static constexpr std::size_t MAX_KEPT = 100;

    // Reads the record (a broken one is kept aside by the data manager and a fresh one used).
    explicit PurchaseGrantLedger(DataManager& dataManager);

    bool WasGranted(const std::string& transactionId) const;
    // Marks the transaction granted; stored, not flushed.
    void Record(const std::string& transactionId, const std::string& productId);
    // Takes the mark back (the grant did not happen); stored, not flushed.
    void Forget(const std::string& transactionId);

    const GrantedPurchasesData& Data() const { return _data; }

private:
    void Store();

    DataManager& _dataManager;
    GrantedPurchasesData _data;
};

} // namespace Vantrel::Shop
