#pragma once

#include <string>

namespace Vantrel
{
class InventoryManager;
class WalletManager;
} // namespace Vantrel

namespace Vantrel::Ads
{

// What a watched rewarded advert pays. The providers hand the reward back to the caller, who
// grants it (ExecuteOnAdSuccess) in its grant callback.
class AdReward
{
public:
    explicit AdReward(int amount) : Amount(amount) {}
    virtual ~AdReward() = default;

    const int Amount;

    // A short text naming what is granted ("300Coins"), for the caller's message.
    virtual std::string ToString() const = 0;
    // The language files' key of that text, {0} standing for Amount.
    virtual const char* NameKey() const = 0;
    virtual void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const = 0;
};

// Amount coins into the wallet; "300Coins".
class CoinAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    const char* NameKey() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

// Amount hearts (at most five held); "3 Hearts".
class HeartAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    const char* NameKey() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

// Amount coins into the wallet; "10 ScoreMultiplication".
class ScoreMultiplicationAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    const char* NameKey() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

} // namespace Vantrel::Ads
