#pragma once

#include "logic/BlockDefinition.h"
#include "logic/BoardEnums.h"

#include <array>
#include <vector>

namespace Vantrel::Gameplay::Logic
{

struct CellDefinition
{
    ECellType Type = ECellType::Default;
    const BlockDefinition* BackLayer = nullptr;
    const BlockDefinition* MainLayer = nullptr;
    const BlockDefinition* OverLayer = nullptr;

    const BlockDefinition* GetDefinition(ELayerID layer) const;
    void SetDefinition(ELayerID layer, const BlockDefinition* definition);
    void ClearDefinitions();
};

struct ColumnDefinition
{
    std::vector<CellDefinition> Cells;
};

// A level's layout: columns of cells indexed by row. A new definition holds the default
// 10 x 10 layout (outer columns and the bottom row unused, spawners on row 0).
struct BoardDefinition
{
    std::vector<ColumnDefinition> Columns;

    BoardDefinition();

    const CellDefinition* GetCell(int x, int y) const;
    CellDefinition* GetCell(int x, int y);
    int CountCell(ECellType type) const;
    int CountDefinition(const BlockDefinition* definition) const;
};

} // namespace Vantrel::Gameplay::Logic
