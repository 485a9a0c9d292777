#pragma once

#include "engine/purchasing/Product.h"

#include <string>
#include <utility>

namespace Engine::Purchasing
{

// A purchase the store has taken payment for and asks the game to deliver.
class PurchaseEvent
{
public:
    PurchaseEvent(const Product& product, std::string transactionId)
        : _product(&product), _transactionId(std::move(transactionId))
    {
    }

    const Product& PurchasedProduct() const { return *_product; }
    const std::string& TransactionId() const { return _transactionId; }

private:
    const Product* _product;
    std::string _transactionId;
};

} // namespace Engine::Purchasing
