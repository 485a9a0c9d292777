#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Gameplay::Logic
{

class IRandom;

enum class ELayerID : std::int8_t
{
    Back = 0,
    Main = 1,
    Over = 2
};

enum class ECellType : std::int32_t
{
    Default = 0,
    Unused = 1,
    Spawner = 2,
    Empty = 3,
    DropPoint = 4
};

enum class EBlockState : std::int32_t
{
    OnBoard = 0,
    PendingRemoval = 1,
    Removed = 2
};

enum class EBlockGroup : std::int32_t
{
    Blue = 0,
    Green = 1,
    Red = 2,
    Grey = 3,
    Pink = 4,
    Purple = 5,
    Yellow = 6,
    Brown = 7,
    Black = 9,
    Special = 100,
    Multi = 101,
    Droppable = 102
};

enum class EBlockType : std::int32_t
{
    Background = 0,
    Animal = 100,
    StaticBlocker = 101,
    VerticalBomb = 102,
    HorizontalBomb = 103,
    CrossBomb = 104,
    RectBomb = 105,
    Firecracker = 106,
    ColorCandy = 107,
    Droppable = 108,
    SpikeBomb = 109,
    Bubble = 200,
    Chocolate = 201,
    ChocolateLogo = 202
};

enum class EChainShape : std::int32_t
{
    None = 0,
    VLine = 1,
    HLine = 2,
    T = 3,
    L = 4,
    Plus = 5
};

// Bit flags laid out as a 3 x 3 grid around a cell, bit 0 at the lower left.
enum class EDirection : std::int32_t
{
    DownLeft = 1,
    Down = 2,
    DownRight = 4,
    Left = 8,
    None = 16,
    Right = 32,
    UpLeft = 64,
    Up = 128,
    UpRight = 256,
    Vertical = 130,
    Horizontal = 40,
    DiagonalDesc = 68,
    DiagonalAsc = 257,
    All = 495
};

constexpr EDirection operator|(EDirection a, EDirection b)
{
    return static_cast<EDirection>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

namespace EDirectionExt
{
bool Contains(EDirection direction, EDirection value);
// Degrees clockwise from up: Up 0, Right 90, Down 180, Left 270.
float ToDegree(EDirection direction);
} // namespace EDirectionExt

struct BlockDefinition;

namespace ECellTypExt
{
bool HasBackground(ECellType type);
bool CanSpawnOn(ECellType type);
// Inline: the move scans test it for every cell.
inline bool CanMoveTo(ECellType type)
{
    return type == ECellType::Default || type == ECellType::Empty;
}
bool CanMoveTo(ECellType type, const BlockDefinition& block);
bool CanBeOccupied(ECellType type);
bool IsDropPoint(ECellType type);
} // namespace ECellTypExt

namespace EBlockTypeExt
{
inline bool IsDroppable(EBlockType type)
{
    return type == EBlockType::Droppable;
}
inline bool IsChocolate(EBlockType type)
{
    return type == EBlockType::Chocolate || type == EBlockType::ChocolateLogo;
}
} // namespace EBlockTypeExt

struct Color
{
    float R = 0, G = 0, B = 0, A = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace EBlockGroupExt
{
inline constexpr float COLOR_MIN = 0.2f;
inline constexpr float COLOR_MID = 0.6f;
inline constexpr float COLOR_MAX = 0.8f;

inline bool IsColor(EBlockGroup group)
{
    return static_cast<std::int32_t>(group) < 10;
}
inline bool CanChain(EBlockGroup group)
{
    return static_cast<std::int32_t>(group) < 100;
}
bool CanMatch(EBlockGroup group, EBlockGroup with);
// A uniform integer from 0 to 9 inclusive taken as a group (8 is no real group).
EBlockGroup GetRandomColor(IRandom& random);
Color ToColor(EBlockGroup group);
} // namespace EBlockGroupExt

namespace EChainShapeExt
{
// Classifies a match by which of its four arms are non-empty; no arm is an error.
EChainShape GetShape(int up, int down, int left, int right);
} // namespace EChainShapeExt

// Names of enumeration values, as content files and debugging texts spell them.
std::string_view ToString(ELayerID value);
std::string_view ToString(ECellType value);
std::string_view ToString(EBlockState value);
std::string_view ToString(EBlockGroup value);
std::string_view ToString(EBlockType value);
std::string_view ToString(EChainShape value);
std::string_view ToString(EDirection value);

// Parses a value by name; empty for an unknown name.
template <typename E> std::optional<E> ParseEnum(std::string_view name);
template <> std::optional<ELayerID> ParseEnum<ELayerID>(std::string_view name);
template <> std::optional<ECellType> ParseEnum<ECellType>(std::string_view name);
template <> std::optional<EBlockGroup> ParseEnum<EBlockGroup>(std::string_view name);
template <> std::optional<EBlockType> ParseEnum<EBlockType>(std::string_view name);
template <> std::optional<EDirection> ParseEnum<EDirection>(std::string_view name);

} // namespace Vantrel::Gameplay::Logic
