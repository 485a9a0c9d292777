#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UiNode.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Vantrel::UiKit;

namespace
{

// Where a built child sits in its arranging node: the distance of its near edge (top for a
// column, left for a row) from the node's, and its centre's offset across the arrangement.
struct Placement
{
    float Along;
    float Across;
};

struct ArrangeCase
{
    const char* Name;
    bool Row;
    Align Alignment;
    // Of the three shown children (100 x 50, 200 x 80 moved 15 across, 60 x 30), in a
    // 600 x 400 node with 10 between them; a hidden child between the first two takes no room.
    std::vector<Placement> Expected;
};

class UiNodeArrangement : public testing::TestWithParam<ArrangeCase>
{
protected:
    Engine::World world;
};

TEST_P(UiNodeArrangement, PlacesTheShownChildrenInOrder)
{
    const ArrangeCase& test = GetParam();
    UiNode node("Node");
    node.Size(600, 400).Children({
        UiNode("First").Size(100, 50),
        UiNode("Hidden").Size(500, 500).Hidden(),
        UiNode("Second").Size(200, 80).At(Anchor::Center, 15, 15),
        UiNode("Third").Size(60, 30),
    });
    if (test.Row)
    {
        node.Row(10, test.Alignment);
    }
    else
    {
        node.Column(10, test.Alignment);
    }
    Engine::GameObject* root = Engine::GameObject::CreateUI("Root", nullptr);
    root->GetRectTransform()->Place({0.5f, 0.5f}, {1000, 1000});
    Engine::GameObject* built = node.Build(root->GetTransform());

    const Engine::Rect box = built->GetRectTransform()->ScreenBounds();
    const std::size_t shown[3] = {0, 2, 3};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Engine::Rect child = built->Child(shown[i])->GetRectTransform()->ScreenBounds();
        const Placement got = test.Row
                                  ? Placement{child.x - box.x, child.Center().y - box.Center().y}
                                  : Placement{box.Max().y - child.Max().y, child.Center().x - box.Center().x};
        EXPECT_FLOAT_EQ(got.Along, test.Expected[i].Along) << test.Name << ", child " << i;
        EXPECT_FLOAT_EQ(got.Across, test.Expected[i].Across) << test.Name << ", child " << i;
    }
}

std::string CaseName(const testing::TestParamInfo<ArrangeCase>& param)
{
    return param.param.Name;
}

// 50 + 80 + 30 and two gaps: 180 tall, centred in 400; 100 + 200 + 60 and two gaps: 380 wide,
// centred in 600.
INSTANTIATE_TEST_SUITE_P(
    RowsAndColumns, UiNodeArrangement,
    testing::Values(ArrangeCase{"ColumnCentred", false, Align::Center, {{110, 0}, {170, 15}, {260, 0}}},
                    ArrangeCase{"ColumnFromTheTop", false, Align::Start, {{0, 0}, {60, 15}, {150, 0}}},
                    ArrangeCase{"RowCentred", true, Align::Center, {{110, 0}, {220, 15}, {430, 0}}},
                    ArrangeCase{"RowFromTheLeft", true, Align::Start, {{0, 0}, {110, 15}, {320, 0}}}),
    CaseName);

} // namespace
