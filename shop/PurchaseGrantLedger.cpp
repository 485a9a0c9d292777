/*
 * Keeps the granted transactions in memory, loaded once at construction, and writes the whole list
 * back after each change. Lookups read the memory copy, so a mark counts from the moment Record
 * returns. Record does not look for an existing entry; the caller asks WasGranted first.
 */
#include "shop/PurchaseGrantLedger.h"

#include "economy/DataManager.h"

#include <algorithm>

namespace Vantrel::Shop
{

PurchaseGrantLedger::PurchaseGrantLedger(DataManager& dataManager)
    : _dataManager(dataManager), _data(dataManager.LoadRecord<GrantedPurchasesData>(STORAGE_KEY))
{
}

bool PurchaseGrantLedger::WasGranted(const std::string& transactionId) const
{
    return std::any_of(_data.Purchases.begin(), _data.Purchases.end(),
                       [&](const GrantedPurchase& p) { return p.TransactionId == transactionId; });
}

void PurchaseGrantLedger::Record(const std::string& transactionId, const std::string& productId)
{
    _data.Purchases.push_back(GrantedPurchase{transactionId, productId});
    if (_data.Purchases.size() > MAX_KEPT)
    {
        // Drops the oldest entries from the front. With 100 kept, a 101st push removes one; a
        // loaded list of 103 grows to 104 and loses four.
        _data.Purchases.erase(_data.Purchases.begin(),
                              _data.Purchases.begin() +
                                  static_cast<std::ptrdiff_t>(_data.Purchases.size() - MAX_KEPT));
    }
    Store();
}

void PurchaseGrantLedger::Forget(const std::string& transactionId)
{
    std::erase_if(_data.Purchases,
                  [&](const GrantedPurchase& p) { return p.TransactionId == transactionId; });
    Store();
}

void PurchaseGrantLedger::Store()
{
    _dataManager.StoreStringData(STORAGE_KEY, EncodeRecord(_data));
}

} // namespace Vantrel::Shop
