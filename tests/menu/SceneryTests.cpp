/*
 * Checks the motion of menu scenery by stepping a headless host in fixed quarter-second frames and
 * comparing anchored positions with values worked out by hand. Each test builds its objects,
 * places them, and only then steps the host, since a component's speed and path show only once
 * frames run. A balloon moves itself, while the clouds are listed in a controller on their parent.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/RandomGenerator.h"
#include "engine/ui/RectTransform.h"
#include "menu/Baloon.h"
#include "menu/Cloud.h"
#include "menu/MovementController.h"

#include <gtest/gtest.h>

using namespace Vantrel;
using Engine::GameObject;
using Engine::Vector2;

namespace
{
// Frames of a quarter of a second.
class SceneryTest : public testing::Test
{
protected:
    static Engine::RectTransform* Placed(GameObject* object, Vector2 position)
    {
        object->GetRectTransform()->SetAnchoredPosition(position);
        return object->GetRectTransform();
    }

    Engine::HeadlessHost host{540, 960, 0.25f};
};
} // namespace

TEST_F(SceneryTest, TheBalloonRisesAndStartsAgainFromBelow)
{
    GameObject* object = GameObject::CreateUI("Balloon");
    auto* balloon = object->AddComponent<Baloon>();
    balloon->SetMotion(100.0f, -50.0f, 200.0f);
    Engine::RectTransform* rect = Placed(object, {10.0f, 0.0f}); // placed after the component

    struct Expected
    {
        // Counted from the previous row, not from the start: the balloon is never put back between
        // rows, so their order matters.
        int Frames;
        Vector2 Position;
    };
    // 25 units a frame from y = 0; at 200 it starts again from -50, then rises from there.
    const Expected steps[] = {{1, {10.0f, 25.0f}},  {6, {10.0f, 175.0f}}, {1, {10.0f, -50.0f}},
                              {1, {10.0f, -25.0f}}, {8, {10.0f, 175.0f}}, {1, {10.0f, -50.0f}}};
    for (const Expected& step : steps)
    {
        host.Step(step.Frames);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, step.Position.x);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, step.Position.y);
    }

    rect->SetAnchoredPosition({40.0f, rect->AnchoredPosition().y}); // x is kept while rising
    host.Step();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 40.0f);
    // From y = -25, eight frames reach 175 and the ninth reaches 200, which triggers the reset.
    host.Step(9);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10.0f); // and restored on the reset
    EXPECT_FLOAT_EQ(balloon->Distance(), 0.0f);
}

TEST_F(SceneryTest, ACloudPicksItsSpeedInItsRange)
{
    // The generator is shared, so a fixed seed makes the drawn speeds the same on each run.
    Engine::RandomGenerator::Shared().Seed(11);
    for (int i = 0; i < 20; ++i)
    {
        auto* cloud = GameObject::CreateUI("Cloud")->AddComponent<Cloud>();
        EXPECT_FLOAT_EQ(cloud->Speed, 100.0f); // until its first frame
        host.Step();
        EXPECT_GE(cloud->Speed, 20.0f);
        EXPECT_LE(cloud->Speed, 150.0f);
    }
    auto* fixed = GameObject::CreateUI("Cloud")->AddComponent<Cloud>();
    // Equal ends leave the draw one possible result, which makes the speed exact. The drift test
    // relies on this too.
    fixed->SpeedRange = {40.0f, 40.0f};
    host.Step();
    EXPECT_FLOAT_EQ(fixed->Speed, 40.0f);
}

TEST_F(SceneryTest, CloudsDriftBackAndForthBetweenTheBounds)
{
    GameObject* sky = GameObject::CreateUI("Sky");
    auto* controller = sky->AddComponent<MovementController>();
    Engine::RectTransform* rects[3];
    Cloud* clouds[3];
    const Vector2 starts[] = {{50.0f, 7.0f}, {90.0f, 8.0f}, {20.0f, 9.0f}};
    for (int i = 0; i < 3; ++i)
    {
        GameObject* object = GameObject::CreateUI("Cloud", sky->GetTransform());
        clouds[i] = object->AddComponent<Cloud>();
        clouds[i]->SpeedRange = {40.0f, 40.0f}; // 10 units a frame
        rects[i] = Placed(object, starts[i]);
        controller->Clouds.emplace_back(clouds[i]);
    }
    // True heads for Max. The other two keep the default and head for Min first.
    clouds[1]->Dir = true;

    // x after each frame; the direction turns on reaching Min (0) or Max (100).
    const float left[] = {40, 30, 20, 10, 0, 10, 20};
    const float right[] = {100, 90, 80, 70, 60, 50, 40};
    for (int frame = 0; frame < 7; ++frame)
    {
        host.Step();
        EXPECT_FLOAT_EQ(rects[0]->AnchoredPosition().x, left[frame]) << frame;
        EXPECT_FLOAT_EQ(rects[1]->AnchoredPosition().x, right[frame]) << frame;
    }
    EXPECT_TRUE(clouds[0]->Dir);
    EXPECT_FALSE(clouds[1]->Dir);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(rects[i]->AnchoredPosition().y, starts[i].y);
    }

    // The controller's list is left as it is, so the next step runs with an entry whose object was
    // destroyed.
    GameObject::Destroy(clouds[0]->GetGameObject()); // the others drift on
    // This cloud went from 20 to 0 in two frames and turned, so after seven it is at 50 and moving
    // right; the next frame takes it to 60.
    const float third = rects[2]->AnchoredPosition().x;
    host.Step();
    EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().x, third + 10.0f);
}
