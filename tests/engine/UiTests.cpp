/*
 * Drives the UI and camera code through a headless host: a test builds a canvas and boxes, feeds
 * pointer input in screen pixels, steps the host and checks positions, hits and values. Objects
 * are created with no world argument, so a host has to exist before the first one is made. Screen
 * pixels count y down from the top left, canvas units count y up and span 1080 across. At 540 x
 * 960 one canvas unit is half a pixel, which is where the halved numbers come from. ClickLog
 * records callbacks in order, and ScrollFixture supplies the list that the scroll and layout tests
 * share.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
struct ClickLog
{
    // Callbacks append instead of counting, so a test can check the order of clicks as well as
    // their number.
    std::vector<std::string> Clicks;
    void A() { Clicks.push_back("A"); }
    void B() { Clicks.push_back("B"); }
    void Inner() { Clicks.push_back("Inner"); }
    void Value(float v) { Values.push_back(v); }
    std::vector<float> Values;
};

// A canvas with a larger sort order lies on top and is hit first. The object gets no Image, so a
// point over bare canvas hits nothing.
GameObject* MakeCanvas(int sortOrder = 0)
{
    GameObject* object = GameObject::CreateUI("Canvas");
    object->AddComponent<Canvas>()->SortOrder = sortOrder;
    return object;
}

// The anchor is a fraction of the parent's rectangle: {0.5, 0.5} centres the box, {0.25, 0.5} puts
// it a quarter of the way across. Size and offset are in canvas units. The Image gives the box a
// graphic that a raycast can return.
GameObject* MakeBox(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                    Vector2 offset = {})
{
    GameObject* object = GameObject::CreateUI(name, parent);
    object->GetRectTransform()->Place(anchor, size, offset);
    object->AddComponent<Image>();
    return object;
}

// The result is in screen pixels, ready for Click, Press or Raycast. It reflects the layout at the
// time of the call, so take it again after scrolling or resizing.
Vector2 CentreOf(GameObject* object)
{
    return object->GetRectTransform()->ScreenBounds().Center();
}
} // namespace

TEST(RectLayout, AnchorsPivotAndScaleToTheWindow)
{
    // The three windows share the 9:16 shape, so the canvas stays 1080 x 1920 units and the scale
    // is width / 1080: 720 gives 2/3.
    struct Case
    {
        int Width, Height;
        float Scale;
    } cases[] = {{540, 960, 0.5f}, {1080, 1920, 1.0f}, {720, 1280, 2.0f / 3.0f}};
    for (const Case& c : cases)
    {
        HeadlessHost host(c.Width, c.Height);
        GameObject* canvasObject = MakeCanvas();
        auto* canvas = canvasObject->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, 1080.0f, 0.01f);
        // A top-right box, 200 x 100, pivot at its top right, 20 units in from both edges.
        GameObject* box = GameObject::CreateUI("Box", canvasObject->GetTransform());
        box->GetRectTransform()->Place({1, 1}, {200, 100}, {-20, -20}, {1, 1});
        const Rect bounds = box->GetRectTransform()->ScreenBounds();
        // The left edge lies 20 units of margin plus 200 of width from the right: 1080 - 220 = 860
        // units, or 430 px at scale 0.5.
        EXPECT_NEAR(bounds.x, (1080 - 220) * c.Scale, 0.01f);
        EXPECT_NEAR(bounds.y, 20 * c.Scale, 0.01f);
        EXPECT_NEAR(bounds.width, 200 * c.Scale, 0.01f);
        // Stretched child with margins follows its parent's size.
        GameObject* inner = GameObject::CreateUI("Inner", box->GetTransform());
        inner->GetRectTransform()->Stretch(10, 10, 10, 10);
        // Margins of 10 on both sides leave 200 - 20 = 180. Widening the box to 300 must give 280
        // without placing the child again.
        EXPECT_NEAR(inner->GetRectTransform()->Size().x, 180.0f, 1e-3f);
        box->GetRectTransform()->SetSizeDelta({300, 100});
        EXPECT_NEAR(inner->GetRectTransform()->Size().x, 280.0f, 1e-3f);
        // Conversions: canvas units have y up.
        EXPECT_NEAR(canvas->ScreenToCanvas({0, 0}).y, 1920.0f, 0.01f);
        EXPECT_NEAR(canvas->CanvasToScreen({540, 960}).x, c.Width * 0.5f, 0.01f);
    }
}

TEST(RectLayout, CanvasFollowsAWindowResize)
{
    HeadlessHost host(540, 960);
    GameObject* canvasObject = MakeCanvas();
    GameObject* box = MakeBox("Box", canvasObject->GetTransform(), {0.5f, 0.5f}, {100, 100});
    // The scale goes from 0.5 to 1, so the box grows from 50 px to 100 px and its centre moves
    // from x 270 to 540. Refresh brings the canvas up to date, as no step runs before the checks.
    host.Resize(1080, 1920);
    canvasObject->GetComponent<Canvas>()->Refresh();
    EXPECT_NEAR(CentreOf(box).x, 540.0f, 0.01f);
    EXPECT_NEAR(box->GetRectTransform()->ScreenBounds().width, 100.0f, 0.01f);
}

TEST(UiInput, HitTestingGoesThroughNestedRectanglesToTheTopMostTarget)
{
    HeadlessHost host;
    ClickLog log;
    GameObject* canvas = MakeCanvas();
    // On screen the panel covers x 70 to 470 and y 280 to 680. A is centred at (170, 480) and B at
    // (370, 480), both 150 px square, which leaves a 50 px gap around the panel's centre.
    GameObject* panel = MakeBox("Panel", canvas->GetTransform(), {0.5f, 0.5f}, {800, 800});
    GameObject* a = MakeBox("A", panel->GetTransform(), {0.25f, 0.5f}, {300, 300});
    GameObject* b = MakeBox("B", panel->GetTransform(), {0.75f, 0.5f}, {300, 300});
    // A child of B that sticks out of B, and is rotated and scaled: it hits where it is drawn.
    GameObject* inner = MakeBox("Inner", b->GetTransform(), {0.5f, 0.0f}, {100, 100});
    // Inner is centred on B's bottom edge, at (370, 555), so half of it lies outside its parent. A
    // hit test that gave up on points outside B would miss that half.
    inner->GetTransform()->SetLocalRotation(45);
    inner->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
    a->AddComponent<Button>()->OnClick.AddListener(&log, &ClickLog::A);
    b->AddComponent<Button>()->OnClick.AddListener(&log, &ClickLog::B);
    inner->AddComponent<Button>()->OnClick.AddListener(&log, &ClickLog::Inner);
    EventSystem& events = EventSystem::Of(host.GetWorld());

    EXPECT_EQ(events.Raycast(CentreOf(a))->GetGameObject(), a);
    // The panel's centre falls in the gap between A and B, so the hit goes to the panel behind
    // them.
    EXPECT_EQ(events.Raycast(CentreOf(panel))->GetGameObject(), panel);
    const Vector2 innerCentre = inner->GetRectTransform()->TransformPoint({0, 0});
    EXPECT_EQ(events.Raycast(innerCentre)->GetGameObject(), inner);
    // Just inside the rotated square's corner along its diagonal, outside its unrotated box.
    const Vector2 corner = inner->GetRectTransform()->TransformPoint({0, 48});
    EXPECT_EQ(events.Raycast(corner)->GetGameObject(), inner);
    // The point is outside the panel, and the result is null, not the canvas. Code that uses a hit
    // has to allow for that.
    EXPECT_EQ(events.Raycast({2, 2}), nullptr);

    EXPECT_TRUE(host.Tap(*a));
    host.Click(innerCentre);
    // Screen y runs down, so this is 40 px above B's centre: inside B's half height of 75 px and
    // clear of Inner, whose highest corner is about 22 px below that centre.
    host.Click(CentreOf(b) + Vector2{0, -40});
    EXPECT_EQ(log.Clicks, (std::vector<std::string>{"A", "Inner", "B"}));

    // Press on A, release on B: no click. Not interactable: no click. Hidden: no hit.
    host.Press(CentreOf(a));
    // Press and release each get a step, so the button meets them in separate frames.
    host.Step();
    host.MoveTo(CentreOf(b));
    host.Release();
    host.Step();
    a->GetComponent<Button>()->SetInteractable(false);
    host.Click(CentreOf(a));
    // Deactivating B hides Inner with it. The click below then lands on the panel, which has no
    // button, so the log keeps its three entries.
    b->SetActive(false);
    host.Click(innerCentre);
    EXPECT_EQ(log.Clicks.size(), 3u);
    EXPECT_EQ(events.Raycast(innerCentre)->GetGameObject(), panel);

    // A non-target graphic lets presses through.
    a->GetComponent<Image>()->RaycastTarget = false;
    EXPECT_EQ(events.Raycast(CentreOf(a))->GetGameObject(), panel);
}

TEST(UiInput, HigherCanvasesAndLaterSiblingsWin)
{
    HeadlessHost host;
    ClickLog log;
    // The overlay is created before the main canvas, so its win must come from SortOrder and not
    // from being made last.
    GameObject* overlay = MakeCanvas(10);
    GameObject* main = MakeCanvas(0);
    GameObject* under = MakeBox("Under", main->GetTransform(), {0.5f, 0.5f}, {400, 400});
    GameObject* over = MakeBox("Over", overlay->GetTransform(), {0.5f, 0.5f}, {200, 200});
    under->AddComponent<Button>()->OnClick.AddListener(&log, &ClickLog::A);
    over->AddComponent<Button>()->OnClick.AddListener(&log, &ClickLog::B);
    // Both boxes cover the middle of the window. A lone "B" shows that the click did not also
    // reach the button underneath.
    host.Click({270, 480});
    EXPECT_EQ(log.Clicks, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(EventSystem::Of(host.GetWorld()).PointerOverUI());

    GameObject* first = MakeBox("First", under->GetTransform(), {0.5f, 0.5f}, {100, 100});
    GameObject* second = MakeBox("Second", under->GetTransform(), {0.5f, 0.5f}, {100, 100});
    // Over covers the same point and would win through its canvas, so it has to go before the
    // siblings can be compared. First and Second overlap exactly, which leaves their order under
    // the parent to decide.
    overlay->SetActive(false);
    EXPECT_EQ(EventSystem::Of(host.GetWorld()).Raycast({270, 480})->GetGameObject(), second);
    // The new order must count in the very next raycast, with no step between.
    first->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(EventSystem::Of(host.GetWorld()).Raycast({270, 480})->GetGameObject(), first);
}

namespace
{
// A viewport of 600 units with 20 rows of 100 units: 1400 units to scroll.
struct ScrollFixture
{
    // Members are built in declaration order, so the host exists before the constructor body
    // creates the objects.
    HeadlessHost Host;
    GameObject* CanvasObject = nullptr;
    ScrollView* View = nullptr;
    RectTransform* Content = nullptr;
    std::vector<GameObject*> Rows;
    ClickLog Log;

    ScrollFixture()
    {
        CanvasObject = MakeCanvas();
        GameObject* viewport = MakeBox("Viewport", CanvasObject->GetTransform(), {0.5f, 0.5f}, {800, 600});
        // Without the mask, rows scrolled out of the viewport could still be hit above and below
        // it.
        viewport->AddComponent<RectMask>();
        View = viewport->AddComponent<ScrollView>();
        GameObject* content = GameObject::CreateUI("Content", viewport->GetTransform());
        Content = content->GetRectTransform();
        Content->SetSize({800, 2000});
        // Content has to be assigned before PrepareContent, which works on it. From then on the
        // content's anchored y is the scroll offset: 0 at the top, 1400 at the bottom.
        View->Content = Content;
        View->PrepareContent();
        for (int i = 0; i < 20; ++i)
        {
            GameObject* row = GameObject::CreateUI("Row", content->GetTransform());
            // Both anchors lie on the content's top edge, so the width follows the content: 800 -
            // 20 = 780. With the pivot on the row's own top edge, y places that edge below the
            // content's top: row 3 sits at -300. A height of 90 on a pitch of 100 leaves gaps of
            // 10.
            row->GetRectTransform()->SetAnchors({0, 1}, {1, 1});
            row->GetRectTransform()->SetPivot({0.5f, 1});
            row->GetRectTransform()->SetSizeDelta({-20, 90});
            row->GetRectTransform()->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            row->AddComponent<Image>();
            Rows.push_back(row);
        }
        Rows[0]->AddComponent<Button>()->OnClick.AddListener(&Log, &ClickLog::A);
    }
};
} // namespace

TEST(ScrollViewBehaviour, ClampsAtBothEnds)
{
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.View->MaxOffset(), 1400.0f);
    // The normalized position runs against the offset: 1 is the top and 0 the bottom. So 0.5 gives
    // 1400 * 0.5 = 700, and the out-of-range 2 used below is held at 1.
    EXPECT_FLOAT_EQ(f.View->VerticalNormalizedPosition(), 1.0f);
    // Dragging down at the top does nothing: already at the top.
    f.Host.Drag({270, 400}, {270, 600}, 5);
    EXPECT_FLOAT_EQ(f.Content->AnchoredPosition().y, 0.0f);
    // A long drag up (200 px = 400 units per step) stops at the bottom.
    for (int i = 0; i < 5; ++i)
    {
        f.Host.Drag({270, 600}, {270, 400}, 4);
    }
    // Five drags ask for 5 * 400 = 2000 units where there are 1400. The extra steps let leftover
    // movement die out before the exact comparison.
    f.Host.Step(60);
    EXPECT_FLOAT_EQ(f.Content->AnchoredPosition().y, 1400.0f);
    EXPECT_FLOAT_EQ(f.View->VerticalNormalizedPosition(), 0.0f);
    f.View->SetVerticalNormalizedPosition(2.0f);
    EXPECT_FLOAT_EQ(f.Content->AnchoredPosition().y, 0.0f);
    f.View->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(f.Content->AnchoredPosition().y, 700.0f);

    // Content shorter than the viewport does not scroll.
    f.Content->SetSizeDelta({0, 300});
    // The last drag left the pointer at {270, 400}, over the viewport, when the wheel turns. 300 -
    // 600 is negative, so the range is held at 0.
    f.Host.Wheel(-5);
    f.Host.Step();
    EXPECT_FLOAT_EQ(f.View->MaxOffset(), 0.0f);
}

TEST(ScrollViewBehaviour, DragFollowsThePointerGlidesAndTheWheelScrolls)
{
    ScrollFixture f;
    // 100 px up on a 0.5 canvas is 200 units; the button under the press gets no click.
    f.Host.Press(CentreOf(f.Rows[0]));
    f.Host.Step();
    // Nothing has moved since the press, so this is still the press point, at y 352.5. The
    // viewport's top is at 330 and the pointer ends at 252.5, so the view has to go on following a
    // drag that leaves it.
    const Vector2 start = CentreOf(f.Rows[0]);
    for (int i = 1; i <= 10; ++i)
    {
        f.Host.MoveTo(start - Vector2{0, 10.0f * static_cast<float>(i)});
        f.Host.Step();
    }
    // The content follows the whole movement, the threshold's 10 px included.
    const float dragged = f.Content->AnchoredPosition().y;
    EXPECT_NEAR(dragged, 200.0f, 0.5f);
    EXPECT_GT(f.View->Velocity(), 0.0f);
    f.Host.Release();
    f.Host.Step();
    f.Host.Step(30);
    EXPECT_GT(f.Content->AnchoredPosition().y, dragged + 50.0f); // momentum
    // The glide has to end in a full stop: a comparison with zero leaves no room for a small
    // remaining speed.
    f.Host.Step(300);
    EXPECT_FLOAT_EQ(f.View->Velocity(), 0.0f);
    EXPECT_TRUE(f.Log.Clicks.empty());

    f.View->SetVerticalNormalizedPosition(1.0f);
    // The drag left the pointer above the viewport, so it is brought back over the list first. Two
    // notches then move the content by 120 units, 60 for each.
    f.Host.MoveTo({270, 480});
    f.Host.Wheel(-2); // towards the user: content moves up, rows below come in
    f.Host.Step();
    EXPECT_FLOAT_EQ(f.Content->AnchoredPosition().y, 120.0f);
    // Rows scrolled out of the viewport are clipped: no hit outside the mask.
    const Vector2 hidden = CentreOf(f.Rows[0]);
    // At offset 120 the first row, 90 units tall, lies wholly above the viewport. The pointers are
    // compared directly because Raycast may return null there.
    EXPECT_NE(EventSystem::Of(f.Host.GetWorld()).Raycast(hidden), f.Rows[0]->GetComponent<Image>());
    f.View->SetVerticalNormalizedPosition(1.0f);
    f.Host.Click(CentreOf(f.Rows[0]));
    EXPECT_EQ(f.Log.Clicks, (std::vector<std::string>{"A"}));
}

TEST(SliderBehaviour, PressAndDragSetTheValue)
{
    HeadlessHost host;
    ClickLog log;
    GameObject* canvas = MakeCanvas();
    GameObject* track = MakeBox("Track", canvas->GetTransform(), {0.5f, 0.5f}, {800, 80});
    GameObject* fill = GameObject::CreateUI("Fill", track->GetTransform());
    // Both anchors on the left edge and a zero width start the fill empty, at the full height of
    // the track. The slider then widens it with the value: 3 of 10 gives 0.3 * 800 = 240 units.
    fill->GetRectTransform()->SetAnchors({0, 0}, {0, 1});
    fill->GetRectTransform()->SetSizeDelta({0, 0});
    auto* slider = track->AddComponent<Slider>();
    slider->FillRect = fill->GetRectTransform();
    slider->MinValue = 0;
    slider->MaxValue = 10;
    slider->WholeNumbers = true;
    slider->OnValueChanged.AddListener(&log, &ClickLog::Value);

    const Rect bounds = track->GetRectTransform()->ScreenBounds();
    // 0.31 of the width is 3.1 on the range 0 to 10, which WholeNumbers turns into 3.
    host.Click({bounds.x + bounds.width * 0.31f, bounds.Center().y});
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    EXPECT_NEAR(fill->GetRectTransform()->Size().x, 240.0f, 1e-3f);
    // The drag ends a whole track width past the right edge, where the value has to stay at
    // MaxValue.
    host.Drag({bounds.x + bounds.width * 0.31f, bounds.Center().y},
              {bounds.x + bounds.width * 2, bounds.Center().y}, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // SetValue(-4) was clamped and reported as 0. The silent change to 5 must leave that 0 as the
    // last logged value.
    slider->SetValueWithoutNotify(5);
    EXPECT_EQ(log.Values.back(), 0.0f);
    EXPECT_EQ(log.Values.front(), 3.0f);
}

// A switch: a tap anywhere on it flips it, the knob's own place included; a drag moves it
// and a drag back returns it.
TEST(SliderBehaviour, ASwitchFlipsOnATapAnywhereAndFollowsADrag)
{
    HeadlessHost host;
    ClickLog log;
    GameObject* canvas = MakeCanvas();
    GameObject* track = MakeBox("Switch", canvas->GetTransform(), {0.5f, 0.5f}, {220, 80});
    auto* slider = track->AddComponent<Slider>();
    slider->WholeNumbers = true;
    slider->ToggleOnClick = true;
    slider->OnValueChanged.AddListener(&log, &ClickLog::Value);
    const Rect bounds = track->GetRectTransform()->ScreenBounds();
    const auto at = [&](float fraction) {
        return Vector2{bounds.x + bounds.width * fraction, bounds.Center().y};
    };

    // The value goes 0, 1, 0, 1, 0. An ordinary slider would stay at 0 after the tap at 0.05 and
    // go to 1 at 0.95; here both taps flip it.
    for (const float where : {0.05f, 0.95f, 0.5f, 0.05f})
    {
        const float before = slider->Value();
        host.Click(at(where));
        EXPECT_FLOAT_EQ(slider->Value(), 1.0f - before) << "a tap at " << where;
    }
    ASSERT_FLOAT_EQ(slider->Value(), 0.0f);
    host.Drag(at(0.1f), at(0.9f), 4);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    host.Drag(at(0.9f), at(0.1f), 4);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // The first four entries come from the taps, the last two from the drags. A drag of four moves
    // adds one entry, so a move that leaves the rounded value as it was is not reported.
    EXPECT_EQ(log.Values, (std::vector<float>{1, 0, 1, 0, 1, 0}));
}

TEST(CameraConversions, ScreenAndWorldRoundTrip)
{
    HeadlessHost host(540, 960);
    GameObject* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->OrthographicSize = 9.6f; // 50 pixels per unit
    object->GetTransform()->SetLocalPosition({4.5f, -4.5f, -10});
    EXPECT_EQ(Camera::Main(), camera);
    // OrthographicSize is half the visible height in world units: 960 / (2 * 9.6) = 50.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 50.0f);
    // The camera is 4.5 units right of and below the origin, so the origin shows 225 px left of
    // and above the window's centre, at (45, 255). From there 50 px right and down is world (1,
    // -1), as world y points up.
    const Vector2 topLeftCell = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(topLeftCell.x, 270 - 4.5f * 50, 1e-3f);
    EXPECT_NEAR(topLeftCell.y, 480 - 4.5f * 50, 1e-3f);
    const Vector3 back = camera->ScreenToWorldPoint(topLeftCell + Vector2{50, 50});
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    EXPECT_NEAR(back.y, -1.0f, 1e-4f);
    object->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraConversions, CanvasAndWorldMeet)
{
    HeadlessHost host(540, 960);
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->OrthographicSize = 9.6f;
    GameObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    // The canvas centre is the camera's centre; 100 canvas units are 50 px, one world unit.
    const Vector3 world = canvas->CanvasToWorld({540 + 100, 960}, *camera);
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
    // Two world units down are 100 px, or 200 canvas units: 960 - 200 = 760.
    const Vector2 back = canvas->WorldToCanvas({0, -2, 0}, *camera);
    EXPECT_NEAR(back.x, 540.0f, 1e-3f);
    EXPECT_NEAR(back.y, 760.0f, 1e-3f);
}

TEST(Layout, VerticalGroupStacksChildrenAndFitsTheScrollContent)
{
    ScrollFixture f;
    GameObject* content = f.Content->GetGameObject();
    // Rebuild the content as a stack: rows added later go below.
    for (GameObject* row : f.Rows)
    {
        GameObject::Destroy(row);
    }
    // The step lets the destroyed rows go before the group measures its children. The pointers in
    // f.Rows must not be used from here on.
    f.Host.Step();
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->PaddingTop = 10;
    layout->PaddingBottom = 30;
    layout->Spacing = 20;
    layout->PaddingLeft = 40;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i)
    {
        GameObject* row = GameObject::CreateUI("Row", content->GetTransform());
        // Heights are 200, 300, 400 and 500. With the 400 row switched off below, 1000 units of
        // rows, 40 of spacing and 40 of padding make the content 1080 high.
        row->GetRectTransform()->SetSizeDelta({0, 200.0f + 100.0f * static_cast<float>(i)});
        rows.push_back(row->GetRectTransform());
    }
    rows[2]->GetGameObject()->SetActive(false); // inactive children take no room
    // Measuring the scroll range applies the layout at once.
    EXPECT_FLOAT_EQ(f.View->MaxOffset(), 10 + 200 + 20 + 300 + 20 + 500 + 30 - 600.0f);
    EXPECT_FLOAT_EQ(f.Content->Size().y, 1080.0f);
    const Rect viewport = f.View->GetGameObject()->GetRectTransform()->ScreenBounds();
    // Canvas scale 0.5: the second row's top is 10 + 200 + 20 units below the viewport top.
    EXPECT_NEAR(rows[1]->ScreenBounds().y, viewport.y + 115.0f, 1e-3f);
    // The inactive row leaves no gap, spacing included: 10 + 200 + 20 + 300 + 20 = 550 units, or
    // 275 px.
    EXPECT_NEAR(rows[3]->ScreenBounds().y, viewport.y + 275.0f, 1e-3f);
    EXPECT_NEAR(rows[0]->ScreenBounds().x, viewport.x + 20.0f, 1e-3f);
    // The rows were given no width; the group stretches them to 800 - 40 = 760 units, or 380 px.
    EXPECT_NEAR(rows[0]->ScreenBounds().width, 380.0f, 1e-3f);
    // Scrolled to the bottom, the last row's bottom meets the viewport's less the padding.
    f.View->SetVerticalNormalizedPosition(0.0f);
    const Rect last = rows[3]->ScreenBounds();
    EXPECT_NEAR(last.y + last.height, viewport.y + viewport.height - 15.0f, 1e-3f);
}

TEST(UiInput, NestedCanvasesDrawAndHitOnceInTheirOwnOrder)
{
    HeadlessHost host;
    ClickLog log;
    GameObject* outer = MakeCanvas(5);
    GameObject* inner = GameObject::CreateUI("Inner", outer->GetTransform());
    inner->AddComponent<Canvas>()->SortOrder = 0; // below the outer canvas' own content
    GameObject* low = MakeBox("Low", inner->GetTransform(), {0.5f, 0.5f}, {200, 200});
    GameObject* high = MakeBox("High", outer->GetTransform(), {0.5f, 0.5f}, {200, 200});
    low->GetComponent<Image>()->Tint = Color::FromHex(0xff0000);
    high->GetComponent<Image>()->Tint = Color::FromHex(0x0000ff);
    // Both boxes cover the centre, so the raycast and the rendered pixel have to agree on the
    // front one: High, which is blue. Render has to run before the pixel is read.
    EXPECT_EQ(EventSystem::Of(host.GetWorld()).Raycast({270, 480})->GetGameObject(), high);
    host.Render();
    EXPECT_NEAR(host.Pixel(270, 480).b, 1.0f, 0.01f);
    high->SetActive(false);
    EXPECT_EQ(EventSystem::Of(host.GetWorld()).Raycast({270, 480})->GetGameObject(), low);
}
