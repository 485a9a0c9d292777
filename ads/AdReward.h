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

    // What is granted in English ("300 coins").
    virtual std::string ToString() const = 0;
    // What is granted in the player's language, as the shop names it ("300 Münzen").
    virtual std::string Name() const = 0;
    virtual void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const = 0;
};

// Amount coins into the wallet; "300 coins".
class CoinAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    std::string Name() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

// Amount hearts (at most five held); "3 hearts".
class HeartAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    std::string Name() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

// Amount coins into the wallet (a bonus on the score), named as coins; "10 coins".
class ScoreMultiplicationAdReward final : public AdReward
{
public:
    using AdReward::AdReward;
    std::string ToString() const override;
    std::string Name() const override;
    void ExecuteOnAdSuccess(WalletManager& wallet, InventoryManager& inventory) const override;
};

} // namespace Vantrel::Ads
