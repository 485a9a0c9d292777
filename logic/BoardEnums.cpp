/*
 * Holds the rules attached to the board's enumerations (what a cell type allows, which groups
 * match, colours, chain shapes, angles) and converts their values to and from text. Each named
 * enumeration has one constexpr table of value and name pairs, and both directions use it:
 * ToString searches by value through NameOf, ParseEnum by name through Parse. The only mutable
 * state is the fallback text for unnamed values. ToDegree and GetShape throw on input they cannot
 * classify, while an unknown name parses to an empty optional.
 */
#include "logic/BoardEnums.h"

#include "logic/BlockDefinition.h"
#include "logic/Random.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vantrel::Gameplay::Logic
{

namespace
{
// N is written out at each table, so a new enumerator needs a new count as well: too many entries
// fail to compile, but too few leave trailing pairs of value 0 with no name.
template <typename E, std::size_t N> using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<ELayerID, 3> LAYER_NAMES{
    {{ELayerID::Back, "Back"}, {ELayerID::Main, "Main"}, {ELayerID::Over, "Over"}}};

constexpr NameTable<ECellType, 5> CELL_NAMES{{{ECellType::Default, "Default"},
                                              {ECellType::Unused, "Unused"},
                                              {ECellType::Spawner, "Spawner"},
                                              {ECellType::Empty, "Empty"},
                                              {ECellType::DropPoint, "DropPoint"}}};

// Serves output only: EBlockState has no ParseEnum specialisation here, and neither has
// EChainShape.
constexpr NameTable<EBlockState, 3> STATE_NAMES{{{EBlockState::OnBoard, "OnBoard"},
                                                 {EBlockState::PendingRemoval, "PendingRemoval"},
                                                 {EBlockState::Removed, "Removed"}}};

// The value 8 has no entry, so ToString gives the text "8" for it and no name parses to it.
constexpr NameTable<EBlockGroup, 12> GROUP_NAMES{{{EBlockGroup::Blue, "Blue"},
                                                  {EBlockGroup::Green, "Green"},
                                                  {EBlockGroup::Red, "Red"},
                                                  {EBlockGroup::Grey, "Grey"},
                                                  {EBlockGroup::Pink, "Pink"},
                                                  {EBlockGroup::Purple, "Purple"},
                                                  {EBlockGroup::Yellow, "Yellow"},
                                                  {EBlockGroup::Brown, "Brown"},
                                                  {EBlockGroup::Black, "Black"},
                                                  {EBlockGroup::Special, "Special"},
                                                  {EBlockGroup::Multi, "Multi"},
                                                  {EBlockGroup::Droppable, "Droppable"}}};

constexpr NameTable<EBlockType, 14> TYPE_NAMES{{{EBlockType::Background, "Background"},
                                                {EBlockType::Animal, "Animal"},
                                                {EBlockType::StaticBlocker, "StaticBlocker"},
                                                {EBlockType::VerticalBomb, "VerticalBomb"},
                                                {EBlockType::HorizontalBomb, "HorizontalBomb"},
                                                {EBlockType::CrossBomb, "CrossBomb"},
                                                {EBlockType::RectBomb, "RectBomb"},
                                                {EBlockType::Firecracker, "Firecracker"},
                                                {EBlockType::ColorCandy, "ColorCandy"},
                                                {EBlockType::Droppable, "Droppable"},
                                                {EBlockType::SpikeBomb, "SpikeBomb"},
                                                {EBlockType::Bubble, "Bubble"},
                                                {EBlockType::Chocolate, "Chocolate"},
                                                {EBlockType::ChocolateLogo, "ChocolateLogo"}}};

constexpr NameTable<EChainShape, 6> SHAPE_NAMES{{{EChainShape::None, "None"},
                                                 {EChainShape::VLine, "VLine"},
                                                 {EChainShape::HLine, "HLine"},
                                                 {EChainShape::T, "T"},
                                                 {EChainShape::L, "L"},
                                                 {EChainShape::Plus, "Plus"}}};

// Four combined values have entries of their own, but other unions do not: Up | Right is 128 | 32
// = 160 and comes out as "160".
constexpr NameTable<EDirection, 14> DIRECTION_NAMES{{{EDirection::DownLeft, "DownLeft"},
                                                     {EDirection::Down, "Down"},
                                                     {EDirection::DownRight, "DownRight"},
                                                     {EDirection::Left, "Left"},
                                                     {EDirection::None, "None"},
                                                     {EDirection::Right, "Right"},
                                                     {EDirection::UpLeft, "UpLeft"},
                                                     {EDirection::Up, "Up"},
                                                     {EDirection::UpRight, "UpRight"},
                                                     {EDirection::Vertical, "Vertical"},
                                                     {EDirection::Horizontal, "Horizontal"},
                                                     {EDirection::DiagonalDesc, "DiagonalDesc"},
                                                     {EDirection::DiagonalAsc, "DiagonalAsc"},
                                                     {EDirection::All, "All"}}};

template <typename E, std::size_t N> std::string_view NameOf(const NameTable<E, N>& table, E value)
{
    for (const auto& [entry, name] : table)
    {
        if (entry == value)
        {
            return name;
        }
    }
    // Values outside the enumeration have no name; the numeric text is kept alive per thread.
    thread_local std::string numeric;
    // Overwrites the text of the previous unnamed value of the same enumeration on this thread. A
    // caller that needs two such texts at once must copy the first.
    numeric = std::to_string(static_cast<long long>(value));
    return numeric;
}

// Compares the whole text exactly, so case and stray spaces matter: "main" does not find Main.
template <typename E, std::size_t N>
std::optional<E> Parse(const NameTable<E, N>& table, std::string_view name)
{
    for (const auto& [entry, entryName] : table)
    {
        if (entryName == name)
        {
            return entry;
        }
    }
    return std::nullopt;
}

// Index: 1 up, 2 right, 4 down, 8 left.
constexpr std::array<EChainShape, 16> SHAPE_LOOKUP{
    EChainShape::None,  EChainShape::VLine, EChainShape::HLine, EChainShape::L,
    EChainShape::VLine, EChainShape::VLine, EChainShape::L,     EChainShape::T,
    EChainShape::HLine, EChainShape::L,     EChainShape::HLine, EChainShape::T,
    EChainShape::L,     EChainShape::T,     EChainShape::T,     EChainShape::Plus,
};
} // namespace

// Asks whether all bits of value are set in direction, not just some. Vertical contains Up, since
// 130 & 128 = 128, but Up does not contain Vertical, since 128 & 130 = 128 and not 130. All is
// 495, which lacks bit 16, so it does not contain None.
bool EDirectionExt::Contains(EDirection direction, EDirection value)
{
    const auto d = static_cast<std::int32_t>(direction);
    const auto v = static_cast<std::int32_t>(value);
    return (d & v) == v;
}

float EDirectionExt::ToDegree(EDirection direction)
{
    switch (direction)
    {
    case EDirection::Up:
        return 0.0f;
    case EDirection::Right:
        return 90.0f;
    case EDirection::Down:
        return 180.0f;
    case EDirection::Left:
        return 270.0f;
    // None, the diagonals and combinations such as Vertical end up here, so a caller must first
    // narrow its direction to one of the four above.
    default:
        throw std::invalid_argument("ToDegree needs a cardinal direction, got " +
                                    std::string(ToString(direction)));
    }
}

bool ECellTypExt::HasBackground(ECellType type)
{
    return type == ECellType::Default || type == ECellType::Empty || type == ECellType::DropPoint;
}

// Narrower than CanMoveTo in one way and wider in another: Empty cells take moving blocks but no
// spawned ones, Spawner cells the reverse.
bool ECellTypExt::CanSpawnOn(ECellType type)
{
    return type == ECellType::Default || type == ECellType::Spawner;
}

// Extends the overload without a block by one case: a DropPoint cell accepts a block whose type is
// Droppable. Spawner and Unused cells refuse every block. The first test must stay in step with
// the inline overload in the header.
bool ECellTypExt::CanMoveTo(ECellType type, const BlockDefinition& block)
{
    if (type == ECellType::Default || type == ECellType::Empty)
    {
        return true;
    }
    return block.BlockType == EBlockType::Droppable && type == ECellType::DropPoint;
}

// Weaker than CanMoveTo: a Spawner cell passes here although no block may move onto it.
bool ECellTypExt::CanBeOccupied(ECellType type)
{
    return type != ECellType::Unused;
}

bool ECellTypExt::IsDropPoint(ECellType type)
{
    return type == ECellType::DropPoint;
}

// Symmetric, with Multi as a wildcard on either side. Equality is not limited to colours, so
// Special matches Special.
bool EBlockGroupExt::CanMatch(EBlockGroup group, EBlockGroup with)
{
    return group == with || group == EBlockGroup::Multi || with == EBlockGroup::Multi;
}

// The bounds cover the values that IsColor accepts, up to Black = 9. The cast is well defined for
// 8 too, because the enumeration has a fixed underlying type; ToColor then takes its default
// branch.
EBlockGroup EBlockGroupExt::GetRandomColor(IRandom& random)
{
    return static_cast<EBlockGroup>(random.NextInclusive(0, 9));
}

Color EBlockGroupExt::ToColor(EBlockGroup group)
{
    constexpr float lo = COLOR_MIN, mid = COLOR_MID, hi = COLOR_MAX;
    switch (group)
    {
    case EBlockGroup::Blue:
        return {lo, lo, hi, 1};
    case EBlockGroup::Green:
        return {lo, hi, lo, 1};
    case EBlockGroup::Red:
        return {hi, lo, lo, 1};
    case EBlockGroup::Grey:
        return {hi, hi, hi, 1};
    case EBlockGroup::Pink:
        return {hi, mid, hi, 1};
    case EBlockGroup::Purple:
        return {hi, lo, hi, 1};
    case EBlockGroup::Yellow:
        return {hi, hi, lo, 1};
    case EBlockGroup::Brown:
        return {hi, mid, lo, 1};
    case EBlockGroup::Black:
        return {lo, lo, lo, 1};
    // Special, Multi, Droppable and unnamed values share the light grey of Grey, so the colour
    // alone does not identify the group.
    default:
        return {hi, hi, hi, 1};
    }
}

// Packs the four arms into a bit index, where only empty or non-empty counts and not the length.
// With up = 2, right = 1 and the others 0 the index is 1 | 2 = 3, an L; with up = 2 and down = 1
// it is 1 | 4 = 5, a VLine. Opposite arms alone stay a line, and three arms make a T.
EChainShape EChainShapeExt::GetShape(int up, int down, int left, int right)
{
    const int index = (up > 0 ? 1 : 0) | (right > 0 ? 2 : 0) | (down > 0 ? 4 : 0) | (left > 0 ? 8 : 0);
    // Entry 0 of the lookup is None, but it is never returned, because a block without arms is a
    // caller's mistake.
    if (index == 0)
    {
        throw std::invalid_argument("A chain needs at least one arm");
    }
    return SHAPE_LOOKUP[static_cast<std::size_t>(index)];
}

std::string_view ToString(ELayerID value)
{
    return NameOf(LAYER_NAMES, value);
}
std::string_view ToString(ECellType value)
{
    return NameOf(CELL_NAMES, value);
}
std::string_view ToString(EBlockState value)
{
    return NameOf(STATE_NAMES, value);
}
std::string_view ToString(EBlockGroup value)
{
    return NameOf(GROUP_NAMES, value);
}
std::string_view ToString(EBlockType value)
{
    return NameOf(TYPE_NAMES, value);
}
std::string_view ToString(EChainShape value)
{
    return NameOf(SHAPE_NAMES, value);
}
std::string_view ToString(EDirection value)
{
    return NameOf(DIRECTION_NAMES, value);
}

// The primary template is only declared, so each parseable type needs a specialisation that ties
// it to its table, declared in the header and defined here.
template <> std::optional<ELayerID> ParseEnum<ELayerID>(std::string_view name)
{
    return Parse(LAYER_NAMES, name);
}
template <> std::optional<ECellType> ParseEnum<ECellType>(std::string_view name)
{
    return Parse(CELL_NAMES, name);
}
template <> std::optional<EBlockGroup> ParseEnum<EBlockGroup>(std::string_view name)
{
    return Parse(GROUP_NAMES, name);
}
template <> std::optional<EBlockType> ParseEnum<EBlockType>(std::string_view name)
{
    return Parse(TYPE_NAMES, name);
}
template <> std::optional<EDirection> ParseEnum<EDirection>(std::string_view name)
{
    return Parse(DIRECTION_NAMES, name);
}

} // namespace Vantrel::Gameplay::Logic
