// The yardstick for a turn of the real logic: a plain match-three loop on a 10 x 10 grid of four
// colours, without layers, specials, goals or events. A random player swaps two neighbours that
// make a line; lines of three or more vanish, the columns fall, the top refills at random, and
// the cascade runs until no line is left; the list of possible swaps is built again every turn.
// Run side by side with BM_RandomBotPlaythrough (level_01, four colours) to see what the rules,
// the events and the bookkeeping of the real turn cost.
#include "logic/Random.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
using Vantrel::Gameplay::Logic::Random;

class PlainBoard
{
public:
    static constexpr int SIZE = 10;
    static constexpr int COLOURS = 4;
    static constexpr std::size_t CELLS = static_cast<std::size_t>(SIZE) * SIZE;

    explicit PlainBoard(std::uint64_t seed) : _random(seed)
    {
        _swaps.reserve(2 * CELLS);
        Fill();
    }

    // One turn: a random swap that makes a line, resolved to rest. False when no swap is left.
    bool PlayRandomTurn(Random& player)
    {
        ListSwaps();
        if (_swaps.empty())
        {
            return false;
        }
        const auto& [a, b] =
            _swaps[static_cast<std::size_t>(player.NextInclusive(0, static_cast<int>(_swaps.size()) - 1))];
        std::swap(_cells[a], _cells[b]);
        while (RemoveLines())
        {
            FallAndRefill();
        }
        return true;
    }

private:
    static int Index(int x, int y) { return x * SIZE + y; }
    int At(int x, int y) const { return _cells[static_cast<std::size_t>(Index(x, y))]; }

    // A random start without lines.
    void Fill()
    {
        for (int x = 0; x < SIZE; ++x)
        {
            for (int y = 0; y < SIZE; ++y)
            {
                int colour = 0;
                do
                {
                    colour = _random.NextInclusive(0, COLOURS - 1);
                } while ((x >= 2 && At(x - 1, y) == colour && At(x - 2, y) == colour) ||
                         (y >= 2 && At(x, y - 1) == colour && At(x, y - 2) == colour));
                _cells[static_cast<std::size_t>(Index(x, y))] = colour;
            }
        }
    }

    // Whether the cell is part of a line of three, reading `colour` there.
    bool InLine(int x, int y, int colour) const
    {
        const auto run = [&](int dx, int dy)
        {
            int count = 0;
            for (int cx = x + dx, cy = y + dy;
                 count < 2 && cx >= 0 && cy >= 0 && cx < SIZE && cy < SIZE && At(cx, cy) == colour;
                 cx += dx, cy += dy)
            {
                ++count;
            }
            return count;
        };
        return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
    }

    void ListSwaps()
    {
        _swaps.clear();
        for (int x = 0; x < SIZE; ++x)
        {
            for (int y = 0; y < SIZE; ++y)
            {
                for (const auto& [tx, ty] : {std::pair{x + 1, y}, std::pair{x, y + 1}})
                {
                    if (tx >= SIZE || ty >= SIZE || At(x, y) == At(tx, ty))
                    {
                        continue;
                    }
                    const int a = Index(x, y);
                    const int b = Index(tx, ty);
                    std::swap(_cells[static_cast<std::size_t>(a)], _cells[static_cast<std::size_t>(b)]);
                    if (InLine(x, y, At(x, y)) || InLine(tx, ty, At(tx, ty)))
                    {
                        _swaps.emplace_back(a, b);
                    }
                    std::swap(_cells[static_cast<std::size_t>(a)], _cells[static_cast<std::size_t>(b)]);
                }
            }
        }
    }

    bool RemoveLines()
    {
        std::array<bool, CELLS> marked{};
        bool any = false;
        for (int x = 0; x < SIZE; ++x)
        {
            for (int y = 0; y < SIZE; ++y)
            {
                if (InLine(x, y, At(x, y)))
                {
                    marked[static_cast<std::size_t>(Index(x, y))] = true;
                    any = true;
                }
            }
        }
        for (std::size_t i = 0; i < marked.size(); ++i)
        {
            _cells[i] = marked[i] ? EMPTY : _cells[i];
        }
        return any;
    }

    void FallAndRefill()
    {
        for (int x = 0; x < SIZE; ++x)
        {
            int write = SIZE - 1;
            for (int y = SIZE - 1; y >= 0; --y)
            {
                if (At(x, y) != EMPTY)
                {
                    _cells[static_cast<std::size_t>(Index(x, write--))] = At(x, y);
                }
            }
            for (; write >= 0; --write)
            {
                _cells[static_cast<std::size_t>(Index(x, write))] = _random.NextInclusive(0, COLOURS - 1);
            }
        }
    }

    static constexpr int EMPTY = -1;
    Random _random;
    std::array<int, CELLS> _cells{};
    std::vector<std::pair<int, int>> _swaps;
};

// Games of 20 turns, as BM_RandomBotPlaythrough plays level_01.
void BM_PlainLoopPlaythrough(benchmark::State& state)
{
    std::uint64_t seed = 0;
    std::int64_t turns = 0;
    for (auto _ : state)
    {
        ++seed;
        PlainBoard board(seed);
        Random player(seed * 7919);
        for (int turn = 0; turn < 20 && board.PlayRandomTurn(player); ++turn)
        {
            ++turns;
        }
    }
    state.SetItemsProcessed(turns);
}
BENCHMARK(BM_PlainLoopPlaythrough);

} // namespace
