#pragma once

#include <array>
#include <string_view>

namespace Vantrel::Scenes
{

// The pictures of the board view, by path in the content folder (the block pictures come from
// blocks.json, the backdrops from catalogue.json).
struct BoardArt
{
    static constexpr std::string_view TILE_LIGHT = "art/board/tile_light.svg";
    static constexpr std::string_view TILE_DARK = "art/board/tile_dark.svg";
    static constexpr std::string_view DROP_POINT = "art/board/drop_point.svg";
    static constexpr std::string_view FRAME = "art/board/frame.svg";
    static constexpr std::string_view HINT = "art/board/hint.svg";
    static constexpr std::string_view SELECTION = "art/board/selection.svg";
    // Behind the goal markers, until the heads-up display shows the goals.
    static constexpr std::string_view GOAL_BOX = "art/ui/goal_box.svg";

    static constexpr std::string_view SPARK = "art/vfx/spark.svg";
    static constexpr std::string_view STAR = "art/vfx/star.svg";
    static constexpr std::string_view PUFF = "art/vfx/puff.svg";
    static constexpr std::string_view SHARD = "art/vfx/shard.svg";
    static constexpr std::string_view RING = "art/vfx/ring.svg";
    static constexpr std::string_view GLOW = "art/vfx/glow.svg";
    static constexpr std::string_view BEAM = "art/vfx/beam.svg";
    static constexpr std::string_view CONFETTI = "art/vfx/confetti.svg";
    static constexpr std::string_view BUBBLE_POP = "art/vfx/bubble_pop.svg";
    static constexpr std::string_view LEAF = "art/vfx/leaf.svg";

    static constexpr std::array<std::string_view, 16> ALL = {
        TILE_LIGHT, TILE_DARK, DROP_POINT, FRAME, HINT, SELECTION, SPARK,      STAR,
        PUFF,       SHARD,     RING,       GLOW,  BEAM, CONFETTI,  BUBBLE_POP, LEAF};
};

} // namespace Vantrel::Scenes
