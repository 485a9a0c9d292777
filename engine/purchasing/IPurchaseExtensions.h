#pragma once

#include <string>

namespace Engine::Purchasing
{

// Store-specific services beyond the common ones. A service's own extensions are reached by
// their type: extensions.Extension<SandboxPurchasingService>() is nullptr on other stores.
class IPurchaseExtensions
{
public:
    virtual ~IPurchaseExtensions() = default;

    // The store's name, as used in StoreSpecificId.
    virtual const std::string& StoreName() const = 0;

    template <typename T> T* Extension() { return dynamic_cast<T*>(this); }
};

} // namespace Engine::Purchasing
