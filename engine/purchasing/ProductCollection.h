#pragma once

#include "engine/purchasing/Product.h"

#include <string>
#include <vector>

namespace Engine::Purchasing
{

// The products a store sells the game, in the order they were configured. The products
// belong to the service; the collection only lists them.
class ProductCollection
{
public:
    const std::vector<const Product*>& All() const { return _products; }
    // The product with that identifier, or nullptr.
    const Product* WithId(const std::string& id) const;
    std::size_t Count() const { return _products.size(); }
    bool Empty() const { return _products.empty(); }

    // Filled by the service.
    void Clear() { _products.clear(); }
    void Add(const Product& product) { _products.push_back(&product); }

private:
    std::vector<const Product*> _products;
};

} // namespace Engine::Purchasing
