/*
 * Runs one pass of a cascade: it raises the combo, ranks the chains, resolves those still valid
 * and has the DeathManager apply the removals. If something was removed, Gravity follows,
 * otherwise CheckVictory. Chains pushed beforehand take the place of a search of the board, and
 * m_Chains is empty again after each pass.
 */
#include "logic/states/ResolveChainsGameState.h"

#include "logic/Board.h"
#include "logic/DeathManager.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"

#include <algorithm>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// Five or more blocks in a straight line, which CompareChain ranks above all other chains.
bool IsLongLine(const Chain& chain)
{
    return (chain.Shape == EChainShape::VLine || chain.Shape == EChainShape::HLine) &&
           chain.Blocks.size() > 4;
}
} // namespace

ResolveChainsGameState::ResolveChainsGameState(GameInstance& game)
    : AGameState(game, EGameStateID::ResolveChains)
{
    m_Chains.reserve(GameplayConsts::CELL_COUNT);
}

void ResolveChainsGameState::OnEnter()
{
    Game.Status->SetCombo(Game.Status->ComboMultiplier() + 1);
    const bool removed = Resolve();
    SetState(removed ? EGameStateID::Gravity : EGameStateID::CheckVictory);
}

int ResolveChainsGameState::CompareChain(const Chain& a, const Chain& b)
{
    const bool longA = IsLongLine(a);
    const bool longB = IsLongLine(b);
    // Two long lines rank equal even at lengths 5 and 6, and std::sort promises no order between
    // equals.
    if (longA || longB)
    {
        return longA == longB ? 0 : (longA ? -1 : 1);
    }
    if (a.Shape != b.Shape)
    {
        // The higher enum value goes first, so reordering EChainShape changes which chains win.
        return static_cast<int>(a.Shape) > static_cast<int>(b.Shape) ? -1 : 1;
    }
    if (a.Blocks.size() != b.Blocks.size())
    {
        return a.Blocks.size() > b.Blocks.size() ? -1 : 1;
    }
    return 0;
}

void ResolveChainsGameState::CopyFrom(const AGameState& other)
{
    const Board& board = *Game.Board;
    m_Chains.clear();
    // The cast is unchecked: the caller must pass a state of this same class.
    for (const Chain& chain : static_cast<const ResolveChainsGameState&>(other).m_Chains)
    {
        Chain& copy =
            m_Chains.emplace_back(board.Counterpart(chain.Origin), std::vector<Block*>(), chain.Shape);
        copy.m_Invalidated = chain.m_Invalidated;
        copy.Blocks.reserve(chain.Blocks.size());
        for (const Block* block : chain.Blocks)
        {
            // A chain that names a block no longer on the board is not valid any more.
            if (Block* counterpart = board.Counterpart(block))
            {
                copy.Blocks.push_back(counterpart);
            }
            else
            {
                copy.m_Invalidated = true;
            }
        }
    }
}

bool ResolveChainsGameState::Resolve()
{
    Board& board = *Game.Board;
    // Past the last pass of a turn the board's chains wait for the next turn.
    if (m_Chains.empty() && Game.Status->ComboMultiplier() <= GameplayConsts::MAX_CASCADE_PASSES)
    {
        board.AppendChains(m_Chains);
    }
    std::sort(m_Chains.begin(), m_Chains.end(),
              [](const Chain& a, const Chain& b) { return CompareChain(a, b) < 0; });
    for (std::size_t i = 0; i < m_Chains.size(); ++i)
    {
        Chain& chain = m_Chains[i];
        if (!chain.IsValid())
        {
            continue;
        }
        chain.Resolve(board);
        // Only chains ranked lower can be invalidated, so the sort decides which of two
        // conflicting chains is resolved.
        for (std::size_t j = i + 1; j < m_Chains.size(); ++j)
        {
            m_Chains[j].TryInvalidate(chain);
        }
    }
    // The block lists are given up only now, because TryInvalidate receives whole chains during
    // the loop above.
    for (Chain& chain : m_Chains)
    {
        board.RecycleChainBlocks(std::move(chain.Blocks));
    }
    m_Chains.clear();
    board.ClearMovedRecentlyBlocks();
    // Needed even without chains, since ResolveDropPointsGameState queues its blocks and leaves
    // applying them to this call.
    return Game.DeathManager->Resolve();
}

} // namespace Vantrel::Gameplay::Logic
