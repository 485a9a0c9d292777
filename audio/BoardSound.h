#pragma once

#include <algorithm>
#include <cstddef>

namespace Vantrel
{

// The effects of the board and of the win panel, one clip each. They play on the effects
// bus through the audio manager's board voices (a few at once).
enum class BoardSound : int
{
    None = 0,
    Swap,
    SwapRefused,
    // One per pass of a cascade, each a step higher; MatchSound picks it.
    Match1,
    Match2,
    Match3,
    Match4,
    Match5,
    Match6,
    LineBombMade,
    CrossBombMade,
    RectBombMade,
    FirecrackerMade,
    ColorCandyMade,
    LineBombFired,
    CrossBombFired,
    RectBombFired,
    FirecrackerFired,
    ColorCandyFired,
    SpikeBombFired,
    BlockerHit,
    DroppableCollected,
    BoosterUsed,
    // One per star of the win panel, each a step higher; StarSound picks it.
    Star1,
    Star2,
    Star3,
    CoinTick
};

inline constexpr std::size_t BOARD_SOUND_COUNT = static_cast<std::size_t>(BoardSound::CoinTick) + 1;

// The match of the `pass`th pass of a cascade (1 is the swap's own match); passes past the
// sixth keep the highest pitch.
constexpr BoardSound MatchSound(int pass)
{
    return static_cast<BoardSound>(static_cast<int>(BoardSound::Match1) + std::clamp(pass, 1, 6) - 1);
}

// The `star`th star (1 to 3) of the win panel.
constexpr BoardSound StarSound(int star)
{
    return static_cast<BoardSound>(static_cast<int>(BoardSound::Star1) + std::clamp(star, 1, 3) - 1);
}

// Which sound keeps a voice when there are more sounds than voices: a higher priority takes
// the voice of a lower one, never the other way round. The rare events that the player made
// happen rank above the many small ones of a cascade.
constexpr int PriorityOf(BoardSound sound)
{
    switch (sound)
    {
    case BoardSound::CoinTick:
        return 0;
    case BoardSound::Swap:
    case BoardSound::BlockerHit:
        return 1;
    case BoardSound::Match1:
    case BoardSound::Match2:
    case BoardSound::Match3:
    case BoardSound::Match4:
    case BoardSound::Match5:
    case BoardSound::Match6:
    case BoardSound::SwapRefused:
    case BoardSound::DroppableCollected:
        return 2;
    case BoardSound::LineBombMade:
    case BoardSound::CrossBombMade:
    case BoardSound::RectBombMade:
    case BoardSound::FirecrackerMade:
    case BoardSound::ColorCandyMade:
        return 3;
    case BoardSound::LineBombFired:
    case BoardSound::CrossBombFired:
    case BoardSound::RectBombFired:
    case BoardSound::FirecrackerFired:
    case BoardSound::ColorCandyFired:
    case BoardSound::SpikeBombFired:
    case BoardSound::BoosterUsed:
        return 4;
    case BoardSound::Star1:
    case BoardSound::Star2:
    case BoardSound::Star3:
        return 5;
    case BoardSound::None:
        break;
    }
    return -1;
}

} // namespace Vantrel
