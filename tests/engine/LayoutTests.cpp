/*
 * Checks the arithmetic that turns a window size into canvas units, row positions and camera zoom.
 * Canvas, row and camera values are mostly read straight after being set, with Apply called by
 * hand for the row. The resize test instead steps the host, since it is about the new size
 * reaching stretched rectangles through a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(CanvasExpand, KeepsTheWholeReferenceInViewWhateverTheShape)
{
    struct Case
    {
        int Width, Height;
        float Scale;
        // The scale is the smaller of width / 1080 and height / 1920, and the size is the window
        // divided by it. For 720 x 1600 that is 0.667 against 0.833, so 0.667 wins and the height
        // becomes 1600 / 0.667 = 2400.
        Vector2 Size;
    } cases[] = {{540, 960, 0.5f, {1080, 1920}},
                 {720, 1600, 2.0f / 3.0f, {1080, 2400}}, // taller: extra height
                 {960, 960, 0.5f, {1920, 1920}}};        // squarer: extra width
    for (const Case& c : cases)
    {
        HeadlessHost host(c.Width, c.Height);
        auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        canvas->Expand = true;
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-5f) << c.Width << "x" << c.Height;
        EXPECT_NEAR(canvas->Size().x, c.Size.x, 0.01f);
        EXPECT_NEAR(canvas->Size().y, c.Size.y, 0.01f);
    }
}

TEST(HorizontalLayout, PlacesActiveChildrenSideBySideCentredOrFitted)
{
    HeadlessHost host(1080, 1920);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* row = GameObject::CreateUI("Row", canvas->GetTransform());
    row->GetRectTransform()->Place({0.5f, 0.5f}, {600, 200});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->Spacing = 20;
    GameObject* items[3];
    for (int i = 0; i < 3; ++i)
    {
        items[i] = GameObject::CreateUI("Item", row->GetTransform());
        items[i]->GetRectTransform()->Place({0.5f, 0.5f}, {100, 50 + 50.0f * i});
    }
    // An inactive child takes neither width nor spacing, so the third item moves up beside the
    // first.
    items[1]->SetActive(false);
    layout->Apply();
    // Two items of 100 with 20 between them: 220 wide, centred in 600 -> starting at 190.
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 220.0f);
    // Positions are item centres measured from the row's left edge: 190 + 50 = 240, then 190 + 100
    // + 20 + 50 = 360.
    EXPECT_FLOAT_EQ(items[0]->GetRectTransform()->AnchoredPosition().x, 240.0f);
    EXPECT_FLOAT_EQ(items[2]->GetRectTransform()->AnchoredPosition().x, 360.0f);
    EXPECT_FLOAT_EQ(items[2]->GetRectTransform()->AnchoredPosition().y, 0.0f);

    // The row now takes its width from its content: 40 + 220 + 40 = 300. The first centre follows
    // at 40 + 50 = 90.
    layout->FitWidth = true;
    layout->PaddingLeft = layout->PaddingRight = 40;
    layout->Apply();
    EXPECT_FLOAT_EQ(row->GetRectTransform()->SizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(items[0]->GetRectTransform()->AnchoredPosition().x, 90.0f);
}

TEST(CameraZoom, TheTransformScaleZooms)
{
    HeadlessHost host(540, 960);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->OrthographicSize = 8.0f;
    // The orthographic size is half the visible height, so 960 pixels cover 16 units, 60 each.
    // Halving the transform scale below halves the visible height and doubles this to 120.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60.0f);
    camera->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 120.0f);
    // A point 120 pixels right of the centre is one unit away at the new zoom.
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({270 + 120, 480}).x, 1.0f);
}

TEST(CanvasExpand, ANewWindowSizeReachesTheLayoutsOfTheNextFrame)
{
    HeadlessHost host(540, 960);
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    canvas->Expand = true;
    GameObject* row = GameObject::CreateUI("Row", canvas->GetTransform());
    row->GetRectTransform()->Stretch();
    host.Step();
    EXPECT_FLOAT_EQ(row->GetRectTransform()->Size().y, 1920.0f);
    host.Resize(720, 1600);
    // The step after the resize is needed for the layout to take in the new window; the stretched
    // row then follows the canvas from 1920 to 2400 units.
    host.Step();
    EXPECT_FLOAT_EQ(row->GetRectTransform()->Size().y, 2400.0f);
}
