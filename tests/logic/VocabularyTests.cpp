/*
 * Pins down the small rules that the board logic rests on: steps and valid positions, direction
 * masks, chain shapes, the block a chain turns into, weighted picks, cell and group rules, the
 * default board and the random source. Each test builds what it needs, so they can run in any
 * order. Block kinds are looked up by character through TheKinds() and compared by pointer, so an
 * expectation asks for that very definition, not an equal one.
 */
#include "TestLevel.h"
#include "logic/BlockSheetDefinition.h"

#include <gtest/gtest.h>

using namespace Vantrel::Gameplay::Logic;
using namespace TestSupport;

TEST(Position, TranslateTakesSingleDirectionsOnly)
{
    const Position p(3, 4, ELayerID::Main);
    // Y grows downwards: DownLeft turns (3, 4) into (2, 5), and Up by 3 lowers y from 4 to 1.
    EXPECT_EQ(p.Translate(EDirection::DownLeft, 1), Position(2, 5, ELayerID::Main));
    EXPECT_EQ(p.Translate(EDirection::Up, 3), Position(3, 1, ELayerID::Main));
    // None is accepted and moves nothing whatever the distance, while the combined mask Vertical
    // names no single step and throws.
    EXPECT_EQ(p.Translate(EDirection::None, 5), p);
    EXPECT_THROW(p.Translate(EDirection::Vertical, 1), std::invalid_argument);
    EXPECT_EQ(p.ToString(), "[X: 3, Y: 4, Layer: Main]");
}

TEST(Position, IsValidFollowsTheLayout)
{
    // One row: column 0 is a spawner, 1 an ordinary cell, 2 unused. Validity depends on the kind
    // of cell as well as the bounds.
    TestGame t({.Cells = {"S.X"}, .Main = {}});
    const Board& board = *t.Game->Board;
    EXPECT_TRUE(Position(0, 0, ELayerID::Main).IsValid(board)); // a spawner
    EXPECT_TRUE(Position(1, 0, ELayerID::Over).IsValid(board));
    EXPECT_FALSE(Position(2, 0, ELayerID::Main).IsValid(board)); // unused
    EXPECT_FALSE(Position(10, 0, ELayerID::Main).IsValid(board));
    EXPECT_FALSE(Position(0, -1, ELayerID::Main).IsValid(board));
}

TEST(Vocabulary, DirectionRules)
{
    EXPECT_TRUE(EDirectionExt::Contains(EDirection::All, EDirection::UpLeft));
    EXPECT_FALSE(EDirectionExt::Contains(EDirection::All, EDirection::None));
    EXPECT_TRUE(EDirectionExt::Contains(EDirection::Vertical | EDirection::Horizontal, EDirection::Left));
    // 170 is 2 + 8 + 32 + 128, four separate bits, so renumbering the enum breaks this check.
    EXPECT_EQ(static_cast<int>(EDirection::Vertical | EDirection::Horizontal), 170);
    EXPECT_EQ(EDirectionExt::ToDegree(EDirection::Left), 270.0f);
    // A diagonal is a single direction that Translate accepts, yet it has no angle here.
    EXPECT_THROW(EDirectionExt::ToDegree(EDirection::UpLeft), std::invalid_argument);
}

TEST(Vocabulary, ChainShapes)
{
    // The shape follows from which arms are non-zero, not from their lengths: {1, 0, 0, 2} is an L
    // although its upward arm has only one block.
    struct Case
    {
        int Up, Down, Left, Right;
        EChainShape Shape;
    } cases[] = {
        {2, 0, 0, 0, EChainShape::VLine}, {0, 0, 1, 1, EChainShape::HLine}, {1, 0, 0, 2, EChainShape::L},
        {1, 1, 1, 0, EChainShape::T},     {1, 1, 1, 1, EChainShape::Plus},  {0, 2, 2, 0, EChainShape::L},
        {1, 1, 0, 0, EChainShape::VLine}, {0, 1, 1, 1, EChainShape::T},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(EChainShapeExt::GetShape(c.Up, c.Down, c.Left, c.Right), c.Shape)
            << c.Up << c.Down << c.Left << c.Right;
    }
    EXPECT_THROW(EChainShapeExt::GetShape(0, 0, 0, 0), std::invalid_argument);
}

TEST(Vocabulary, TransformationByShapeAndLength)
{
    const Kinds& k = TheKinds();
    const BlockDefinition& red = *k['r'];
    EXPECT_EQ(red.GetTransformation(EChainShape::HLine, 4), k['V']); // horizontal four: VLineChain
    EXPECT_EQ(red.GetTransformation(EChainShape::VLine, 4), k['H']); // vertical four: HLineChain
    EXPECT_EQ(red.GetTransformation(EChainShape::HLine, 5), k['K']);
    // A line of three leaves no special block, so callers must expect null.
    EXPECT_EQ(red.GetTransformation(EChainShape::VLine, 3), nullptr);
    EXPECT_EQ(red.GetTransformation(EChainShape::T, 5), k['C']);
    EXPECT_EQ(red.GetTransformation(EChainShape::L, 5), k['R']);
    EXPECT_EQ(red.GetTransformation(EChainShape::Plus, 5), k['F']);

    std::vector<const BlockDefinition*> targets;
    k['2']->GetTransformationTargets(targets, true);
    EXPECT_EQ(targets, (std::vector<const BlockDefinition*>{k['c']}));
    // Emptied so that the count of six covers red's targets alone.
    targets.clear();
    red.GetTransformationTargets(targets, false);
    EXPECT_EQ(targets.size(), 6u);
    EXPECT_EQ(targets.front(), k['F']);
}

TEST(Vocabulary, WeightedDrawFavoursTheFirstEntryByOne)
{
    const Kinds& k = TheKinds();
    BlockSheetDefinition sheet;
    sheet.SpawnChances.emplace_back(k['r'], 1);
    sheet.SpawnChances.emplace_back(k['g'], 1);
    EXPECT_EQ(sheet.WeightSum(), 2);
    // Pick returns the first entry whose running total reaches the draw. The totals are 1 and 2,
    // so draws 0 and 1 give red and 2 gives green, while GetChance divides weights only: 1 / 2.
    EXPECT_EQ(sheet.Pick(0), k['r']);
    EXPECT_EQ(sheet.Pick(1), k['r']);
    EXPECT_EQ(sheet.Pick(2), k['g']);
    EXPECT_FLOAT_EQ(sheet.GetChance(sheet.SpawnChances[1]), 0.5f);
    EXPECT_TRUE(sheet.Contains(k['g']));
    EXPECT_FALSE(sheet.Contains(k['b']));
    BlockSheetDefinition empty;
    Random random(3);
    EXPECT_THROW(empty.GetRandom(random), std::logic_error);
}

TEST(Vocabulary, CellRules)
{
    const Kinds& k = TheKinds();
    EXPECT_TRUE(ECellTypExt::CanMoveTo(ECellType::DropPoint, *k['D']));
    EXPECT_FALSE(ECellTypExt::CanMoveTo(ECellType::DropPoint, *k['r']));
    EXPECT_FALSE(ECellTypExt::CanMoveTo(ECellType::Spawner, *k['D']));
    EXPECT_FALSE(ECellTypExt::CanMoveTo(ECellType::Spawner, *k['r']));
    EXPECT_TRUE(ECellTypExt::HasBackground(ECellType::Empty));
    EXPECT_FALSE(ECellTypExt::HasBackground(static_cast<ECellType>(7)));
    EXPECT_EQ(EBlockGroupExt::ToColor(EBlockGroup::Special), (Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(EBlockGroupExt::ToColor(EBlockGroup::Pink), (Color{0.8f, 0.6f, 0.8f, 1}));
    // Chaining and matching are separate rules: Multi cannot chain, yet it matches Red.
    EXPECT_FALSE(EBlockGroupExt::CanChain(EBlockGroup::Multi));
    EXPECT_TRUE(EBlockGroupExt::CanMatch(EBlockGroup::Multi, EBlockGroup::Red));
}

TEST(Vocabulary, DefaultBoardLayout)
{
    const BoardDefinition board;
    // 64 + 8 + 28 makes 100 cells, which fits a 10 by 10 grid where index 10 is already outside.
    EXPECT_EQ(board.CountCell(ECellType::Default), 64);
    EXPECT_EQ(board.CountCell(ECellType::Spawner), 8);
    EXPECT_EQ(board.CountCell(ECellType::Unused), 28);
    EXPECT_EQ(board.GetCell(-1, 0), nullptr);
    EXPECT_EQ(board.GetCell(0, 10), nullptr);
    EXPECT_THROW(board.GetCell(1, 1)->GetDefinition(static_cast<ELayerID>(5)), std::invalid_argument);
}

TEST(Vocabulary, RandomIsDeterministicAndInRange)
{
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i)
    {
        const int v = a.NextInclusive(0, 9);
        // Both generators draw once per pass, which keeps them in step; the first difference ends
        // the test.
        ASSERT_EQ(v, b.NextInclusive(0, 9));
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
    }
}
