/*
 * Rates every possible interaction of the board and returns the index of one with the highest
 * score. A swap is carried out on the live board, the chains at its two ends are rated, and the
 * swap is undone; other interactions get a flat score. RateSwap calls RateChainAt for each end,
 * which asks GoalHits about each block of the chain. The board must offer at least one
 * interaction, since the result is an index into that list.
 */
#include "cli/GreedyBot.h"

#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

#include <array>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
bool IsGoalDefinition(const GameInstance& game, const BlockDefinition* definition)
{
    for (const Condition& condition : game.LevelDefinition.VictoryConditions.Conditions)
    {
        for (const BlockDefinition* goal : condition.Definitions)
        {
            // Remove goals count by group and type; the others by definition.
            const bool counts =
                condition.Type == EConditionType::Remove && !condition.All
                    ? goal->BlockGroup == definition->BlockGroup && goal->BlockType == definition->BlockType
                    : goal == definition;
            // A FillBoard condition gives no goal blocks, whatever definitions it lists.
            if (counts && condition.Type != EConditionType::FillBoard)
            {
                return true;
            }
        }
    }
    return false;
}

bool HasDroppableGoal(const GameInstance& game)
{
    for (const Condition& condition : game.LevelDefinition.VictoryConditions.Conditions)
    {
        for (const BlockDefinition* goal : condition.Definitions)
        {
            if (EBlockTypeExt::IsDroppable(goal->BlockType))
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

std::size_t GreedyBot::Choose(GameInstance& game, int attempt)
{
    const auto& interactions = game.Board->PossibleInteractions;
    const auto count = static_cast<int>(interactions.size());
    // A repeated attempt picks among all interactions at random, because rating the same board
    // again could lead back to the move just tried.
    if (attempt > 0)
    {
        return static_cast<std::size_t>(_random.NextInclusive(0, count - 1));
    }
    // Scores start at 0, so -1 makes the first interaction the best so far, even if it scores
    // nothing.
    int bestScore = -1;
    _best.clear();
    for (std::size_t i = 0; i < interactions.size(); ++i)
    {
        int score = 0;
        if (const auto* swap = std::get_if<SwapInteraction>(&interactions[i]))
        {
            score = RateSwap(game, *swap->Source, *swap->Target);
        }
        else
        {
            // A flat 45 beats a bare chain of three in the upper rows (30 plus the row), but not
            // one that also hits a goal block (55 plus the row).
            score = SPECIAL_TAPPED;
        }
        if (score > bestScore)
        {
            bestScore = score;
            // A better score drops the earlier ties; the check below then adds this index.
            _best.clear();
        }
        if (score == bestScore)
        {
            _best.push_back(i);
        }
    }
    return _best[static_cast<std::size_t>(_random.NextInclusive(0, static_cast<int>(_best.size()) - 1))];
}

int GreedyBot::RateSwap(GameInstance& game, Block& source, Block& target) const
{
    Board& board = *game.Board;
    // The positions are copied before the swap, since the blocks' own positions change with it and
    // the second swap needs the same two cells.
    const Position a = source.Position();
    const Position b = target.Position();
    board.Swap(a, b, true);
    const int score = RateChainAt(game, a.X, a.Y) + RateChainAt(game, b.X, b.Y);
    // The board must be back as it was before the next interaction is rated, as its blocks are
    // shared by the whole list.
    board.Swap(a, b, true);
    // Lower matches tend to set off cascades.
    return score + std::max(a.Y, b.Y);
}

int GreedyBot::RateChainAt(GameInstance& game, int x, int y) const
{
    std::optional<Chain> chain = game.Board->GetChain(x, y);
    if (!chain)
    {
        return 0;
    }
    // The chain's storage goes back to the board once it is rated.
    struct Recycle
    {
        Board& OnBoard;
        Chain& Rated;
        // Runs on leaving the function, after the score is computed, and empties the chain's list,
        // so nothing may keep using it past that point.
        ~Recycle() { OnBoard.RecycleChainBlocks(std::move(Rated.Blocks)); }
    } recycle{*game.Board, *chain};
    int score = CHAIN_BLOCK * static_cast<int>(chain->Blocks.size());
    // A chain of four that forms a special block and hits one goal block rates 40 + 35 + 25 = 100.
    if (chain->Origin->Definition()->GetTransformation(*chain) != nullptr)
    {
        score += SPECIAL_MADE;
    }
    for (const Block* block : chain->Blocks)
    {
        score += GOAL_HIT * GoalHits(game, *block);
    }
    return score;
}

int GreedyBot::GoalHits(GameInstance& game, const Block& block) const
{
    Board& board = *game.Board;
    int hits = IsGoalDefinition(game, block.Definition()) ? 1 : 0;
    const Position at = block.Position();
    // A cover on the same cell counts apart from the block under it, so one cell can give two
    // hits.
    Layer& over = board.GetLayer(ELayerID::Over);
    if (const Block* cover = over.GetBlock(at.X, at.Y);
        cover != nullptr && IsGoalDefinition(game, cover->Definition()))
    {
        ++hits;
    }
    // Chocolate is also hit from beside the chain, hence the look at the four neighbours. A piece
    // that touches two blocks of the chain is counted once for each.
    constexpr std::array<std::array<int, 2>, 4> NEIGHBOURS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    for (const auto& [dx, dy] : NEIGHBOURS)
    {
        const int nx = at.X + dx;
        const int ny = at.Y + dy;
        if (nx < 0 || ny < 0 || nx >= GameplayConsts::WIDTH || ny >= GameplayConsts::HEIGHT)
        {
            continue;
        }
        const Block* cover = over.GetBlock(nx, ny);
        if (cover != nullptr && EBlockTypeExt::IsChocolate(cover->Definition()->BlockType) &&
            IsGoalDefinition(game, cover->Definition()))
        {
            ++hits;
        }
    }
    // Clearing a block below a droppable lets it fall. Only the nearest one above counts for this
    // block, but each block of a vertical chain counts it again.
    if (HasDroppableGoal(game))
    {
        Layer& main = board.GetLayer(ELayerID::Main);
        for (int y = at.Y - 1; y >= 0; --y)
        {
            const Block* above = main.GetBlock(at.X, y);
            if (above != nullptr && EBlockTypeExt::IsDroppable(above->Definition()->BlockType))
            {
                ++hits;
                break;
            }
        }
    }
    return hits;
}

} // namespace Vantrel::Cli
