#pragma once

#include "logic/Chain.h"
#include "logic/states/AGameState.h"

#include <vector>

namespace Vantrel::Gameplay::Logic
{

// Raises the combo multiplier and resolves the board's chains (or those the player's swap
// pushed), then applies the removal queue.
class ResolveChainsGameState final : public AGameState
{
public:
    explicit ResolveChainsGameState(GameInstance& game);

    void OnEnter() override;
    void PushChain(Chain chain) { m_Chains.push_back(std::move(chain)); }
    bool Resolve();
    // Negative when a comes first, positive when b does, 0 when they rank equal.
    static int CompareChain(const Chain& a, const Chain& b);
    const std::vector<Chain>& PendingChains() const { return m_Chains; }
    void CopyFrom(const AGameState& other) override;

private:
    std::vector<Chain> m_Chains;
};

} // namespace Vantrel::Gameplay::Logic
