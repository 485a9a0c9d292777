/*
 * Builds and queries a level's layout: a grid stored column by column, where a cell has a type and
 * one block definition pointer per layer. The constructor gives the grid its full size and default
 * types, after which cells are reached by coordinates and changed through the returned pointer.
 * Definitions are kept and compared as plain pointers, so nothing here copies or frees them.
 */
#include "logic/BoardDefinition.h"

#include "logic/GameplayConsts.h"

#include <stdexcept>

namespace Vantrel::Gameplay::Logic
{

const BlockDefinition* CellDefinition::GetDefinition(ELayerID layer) const
{
    switch (layer)
    {
    case ELayerID::Back:
        return BackLayer;
    case ELayerID::Main:
        return MainLayer;
    case ELayerID::Over:
        return OverLayer;
    }
    // Reached only by a value outside the three layers, since each case returns.
    throw std::invalid_argument("Unknown layer");
}

void CellDefinition::SetDefinition(ELayerID layer, const BlockDefinition* definition)
{
    switch (layer)
    {
    case ELayerID::Back:
        BackLayer = definition;
        return;
    case ELayerID::Main:
        MainLayer = definition;
        return;
    case ELayerID::Over:
        OverLayer = definition;
        return;
    }
    throw std::invalid_argument("Unknown layer");
}

void CellDefinition::ClearDefinitions()
{
    // The cell's type is kept; only the blocks go.
    BackLayer = MainLayer = OverLayer = nullptr;
}

BoardDefinition::BoardDefinition()
{
    Columns.resize(GameplayConsts::WIDTH);
    for (int x = 0; x < GameplayConsts::WIDTH; ++x)
    {
        auto& cells = Columns[static_cast<std::size_t>(x)].Cells;
        cells.resize(GameplayConsts::HEIGHT);
        for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
        {
            ECellType type = ECellType::Default;
            // Tested before the spawner row, so the corners (0, 0) and (WIDTH - 1, 0) are Unused
            // and spawners span x = 1 to WIDTH - 2.
            if (x == 0 || x == GameplayConsts::WIDTH - 1 || y == GameplayConsts::HEIGHT - 1)
            {
                type = ECellType::Unused;
            }
            else if (y == 0)
            {
                type = ECellType::Spawner;
            }
            cells[static_cast<std::size_t>(y)].Type = type;
        }
    }
}

const CellDefinition* BoardDefinition::GetCell(int x, int y) const
{
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= Columns.size())
    {
        return nullptr;
    }
    // The bound is this column's own length, so columns of unequal height are handled.
    const auto& cells = Columns[static_cast<std::size_t>(x)].Cells;
    if (static_cast<std::size_t>(y) >= cells.size())
    {
        return nullptr;
    }
    // Points into the column's vector, so resizing that vector invalidates it.
    return &cells[static_cast<std::size_t>(y)];
}

CellDefinition* BoardDefinition::GetCell(int x, int y)
{
    return const_cast<CellDefinition*>(static_cast<const BoardDefinition*>(this)->GetCell(x, y));
}

int BoardDefinition::CountCell(ECellType type) const
{
    int count = 0;
    for (const auto& column : Columns)
    {
        for (const auto& cell : column.Cells)
        {
            count += cell.Type == type ? 1 : 0;
        }
    }
    return count;
}

int BoardDefinition::CountDefinition(const BlockDefinition* definition) const
{
    // The loop reads the definition's LayerID, so null must leave here; empty slots are therefore
    // never counted.
    if (definition == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (const auto& column : Columns)
    {
        for (const auto& cell : column.Cells)
        {
            // Only the definition's own layer is compared, by identity, so a cell adds at most
            // one.
            count += cell.GetDefinition(definition->LayerID) == definition ? 1 : 0;
        }
    }
    return count;
}

} // namespace Vantrel::Gameplay::Logic
