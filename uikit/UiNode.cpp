/*
 * Turns a chain of declarations into a tree of user-interface objects. Calls that act on the
 * object or its components queue a step, while anchor, size, margins, arrangement, visibility and
 * children are kept as data; nothing is created until Build. Build creates and places the object,
 * runs the steps in the order written, builds the children, arranges them, runs the binds and last
 * hides the node if asked. Steps look for components that earlier steps added, so a modifier such
 * as Fit, PassThrough or Shortcut has to follow the call that adds its target.
 */
#include "uikit/UiNode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/ButtonSoundEmitter.h"
#include "uikit/LocalizedText.h"
#include "uikit/PanelSoundEmitter.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::UiKit
{

namespace
{
// The point of the parent an anchor preset hangs from (corner, edge or centre presets).
Engine::Vector2 AnchorPoint(Anchor anchor)
{
    switch (anchor)
    {
    case Anchor::TopLeft:
        return {0.0f, 1.0f};
    case Anchor::Top:
        return {0.5f, 1.0f};
    case Anchor::TopRight:
        return {1.0f, 1.0f};
    case Anchor::Left:
        return {0.0f, 0.5f};
    case Anchor::Right:
        return {1.0f, 0.5f};
    case Anchor::BottomLeft:
        return {0.0f, 0.0f};
    case Anchor::Bottom:
        return {0.5f, 0.0f};
    case Anchor::BottomRight:
        return {1.0f, 0.0f};
    // Center comes here. The Fill presets do not, because Place handles them before it asks for a
    // point.
    default:
        return {0.5f, 0.5f};
    }
}

// Null when no step so far has added a picture or a text.
Engine::Graphic* GraphicOf(Engine::GameObject& object)
{
    return object.GetComponent<Engine::Graphic>();
}
} // namespace

UiNode::UiNode(std::string name) : _name(std::move(name)) {}

UiNode& UiNode::At(Anchor anchor, float x, float y)
{
    _anchor = anchor;
    _offset = {x, y};
    return *this;
}

UiNode& UiNode::Size(float width, float height)
{
    _size = {width, height};
    return *this;
}

UiNode& UiNode::Margins(float left, float bottom, float right, float top)
{
    // The order left, bottom, right, top is the one Place reads back by index.
    _margins[0] = left;
    _margins[1] = bottom;
    _margins[2] = right;
    _margins[3] = top;
    return *this;
}

UiNode& UiNode::Image(std::string path, Engine::Color tint)
{
    return Then(
        [path = std::move(path), tint](Engine::GameObject& object)
        {
            auto* image = object.AddComponent<Engine::Image>();
            image->SetSprite(path);
            image->Tint = tint;
        });
}

UiNode& UiNode::Sliced(std::string path, const Theme::Art::Slice& slice)
{
    return Then(
        [path = std::move(path), slice](Engine::GameObject& object)
        {
            auto* image = object.AddComponent<Engine::Image>();
            image->SetSprite(path);
            image->Type = Engine::Image::ImageType::Sliced;
            image->BorderLeft = slice.Left;
            image->BorderBottom = slice.Bottom;
            image->BorderRight = slice.Right;
            image->BorderTop = slice.Top;
            image->BorderScale = slice.Scale;
        });
}

UiNode& UiNode::Fill(Engine::Color color)
{
    return Then([color](Engine::GameObject& object) { object.AddComponent<Engine::Image>()->Tint = color; });
}

UiNode& UiNode::Fit()
{
    return Then(
        [](Engine::GameObject& object)
        {
            // Before Image, Sliced or Fill there is no picture to change, and the step passes
            // without effect.
            if (auto* image = object.GetComponent<Engine::Image>())
            {
                image->PreserveAspect = true;
            }
        });
}

UiNode& UiNode::Streamed()
{
    return Then(
        [](Engine::GameObject& object)
        {
            if (auto* image = object.GetComponent<Engine::Image>())
            {
                image->Streamed = true;
            }
        });
}

UiNode& UiNode::Text(const Theme::TextStyle& style, std::string text)
{
    return Then(
        [style, text = std::move(text)](Engine::GameObject& object)
        {
            auto* label = object.AddComponent<Engine::Text>();
            label->SetFont(style.Font);
            label->SetFontSize(style.Size);
            label->Tint = style.Color;
            label->Alignment = style.Alignment;
            label->Wrap = style.Wrap;
            // The style's size is the starting point and MinTextSize the lower bound when a long
            // text has to shrink.
            label->BestFit = true;
            label->MinFontSize = Theme::MinTextSize;
            // Lets a press on a label reach the button under it instead of stopping at the
            // letters.
            label->RaycastTarget = false;
            if (style.Shadow)
            {
                label->ShadowColor = Theme::TextShadow;
                label->ShadowOffset = {Theme::ShadowDrop, -Theme::ShadowDrop};
            }
            // A label declared without text is left unset, for Key or a bound handle to fill
            // later.
            if (!text.empty())
            {
                label->SetText(text);
            }
        });
}

UiNode& UiNode::Key(std::string key)
{
    // Goes after Text: LocalizedText writes to the Text it finds when it refreshes, and with none
    // there the label waits for the next refresh.
    return Then([key = std::move(key)](Engine::GameObject& object)
                { object.AddComponent<LocalizedText>(key); });
}

UiNode& UiNode::PassThrough()
{
    return Then(
        [](Engine::GameObject& object)
        {
            if (Engine::Graphic* graphic = GraphicOf(object))
            {
                graphic->RaycastTarget = false;
            }
        });
}

UiNode& UiNode::Clickable(Theme::ButtonRole role)
{
    return Then(
        [role](Engine::GameObject& object)
        {
            auto* button = object.AddComponent<Engine::Button>();
            // Takes the graphic present at this moment, so the background has to be declared
            // before Clickable; otherwise the button gets a null target.
            button->TargetGraphic = GraphicOf(object);
            object.AddComponent<ButtonSoundEmitter>()->Sound = Theme::ClickSound(role);
        });
}

UiNode& UiNode::Shortcut(Engine::Key key)
{
    return Then(
        [key](Engine::GameObject& object)
        {
            if (auto* button = object.GetComponent<Engine::Button>())
            {
                button->Shortcut = key;
            }
        });
}

UiNode& UiNode::Ambient()
{
    return Then([](Engine::GameObject& object) { object.SetAmbient(true); });
}

UiNode& UiNode::Sound(SoundType onShowing)
{
    return Then([onShowing](Engine::GameObject& object)
                { object.AddComponent<PanelSoundEmitter>()->SoundOnShowing = onShowing; });
}

UiNode& UiNode::Then(Step step)
{
    // Steps run in the order they were queued, once for each Build.
    _steps.push_back(std::move(step));
    return *this;
}

UiNode& UiNode::ScreenWide()
{
    return Then([](Engine::GameObject& object) { object.GetRectTransform()->SetSpansScreenWidth(true); });
}

UiNode& UiNode::Hidden()
{
    _active = false;
    return *this;
}

UiNode& UiNode::Children(std::initializer_list<UiNode> children)
{
    // The elements of an initializer list are const, so each child is copied with its whole
    // subtree. Add moves its child instead.
    _children.insert(_children.end(), children.begin(), children.end());
    return *this;
}

UiNode& UiNode::Add(UiNode child)
{
    _children.push_back(std::move(child));
    return *this;
}

UiNode& UiNode::Row(float spacing, Align align)
{
    _arrangement = Arrangement::Row;
    _spacing = spacing;
    _align = align;
    return *this;
}

UiNode& UiNode::Column(float spacing, Align align)
{
    _arrangement = Arrangement::Column;
    _spacing = spacing;
    _align = align;
    return *this;
}

UiNode& UiNode::Grid(int columns, float spacing)
{
    _arrangement = Arrangement::Grid;
    // At least one column, because Arrange divides by this number.
    _columns = std::max(1, columns);
    _spacing = spacing;
    return *this;
}

Engine::GameObject* UiNode::Build(Engine::Transform* parent) const
{
    Engine::GameObject* object = Engine::GameObject::CreateUI(_name, parent);
    Place(*object->GetRectTransform());
    for (const Step& step : _steps)
    {
        step(*object);
    }
    // Children are created in the order of _children, and Arrange pairs object.Child(i) with
    // _children[i] by index. A step that created child objects of its own would shift that
    // pairing.
    for (const UiNode& child : _children)
    {
        child.Build(object->GetTransform());
    }
    // Comes after the children are built, since it reads the size and offset that their own Place
    // has set and then overrides their anchors.
    Arrange(*object);
    // Binds wait until here, so Bind may stand anywhere in the chain and still find a component
    // added after it. A component that is missing makes Resolve throw std::logic_error. The slots
    // are captured by reference and must still exist now.
    for (const Step& bind : _binds)
    {
        bind(*object);
    }
    if (!_active)
    {
        object->SetActive(false);
    }
    return object;
}

void UiNode::Place(Engine::RectTransform& rect) const
{
    const float left = _margins[0];
    const float bottom = _margins[1];
    const float right = _margins[2];
    const float top = _margins[3];
    switch (_anchor)
    {
    case Anchor::Fill:
        rect.Stretch(left, bottom, right, top);
        // Added to the position Stretch has set, so At's offset shifts the whole rectangle without
        // changing its size.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + _offset);
        return;
    // Along the stretched axis the size delta is relative to the parent, so the margins go in as a
    // negative number and half their difference recentres the node. With a parent 1080 wide, left
    // 40 and right 20, the delta is -60 and the shift 10: the node is 1020 wide and runs from 40
    // to 1060. The bottom margin has no effect here.
    case Anchor::FillTop:
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({-(left + right), _size.y});
        rect.SetAnchoredPosition({(left - right) * 0.5f + _offset.x, -top + _offset.y});
        return;
    case Anchor::FillBottom:
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetSizeDelta({-(left + right), _size.y});
        rect.SetAnchoredPosition({(left - right) * 0.5f + _offset.x, bottom + _offset.y});
        return;
    // The same sums turned upright: bottom 30 and top 10 take 40 off the height and move the
    // centre up by 10. The right margin plays no part.
    case Anchor::FillLeft:
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 0.5f});
        rect.SetSizeDelta({_size.x, -(bottom + top)});
        rect.SetAnchoredPosition({left + _offset.x, (bottom - top) * 0.5f + _offset.y});
        return;
    case Anchor::FillRight:
        rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetPivot({1.0f, 0.5f});
        rect.SetSizeDelta({_size.x, -(bottom + top)});
        rect.SetAnchoredPosition({-right + _offset.x, (bottom - top) * 0.5f + _offset.y});
        return;
    // Only the left and right margins count here, and only the bottom and top ones in FillColumn;
    // the other axis is set by Size and the offset.
    case Anchor::FillRow:
        rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({-(left + right), _size.y});
        rect.SetAnchoredPosition({(left - right) * 0.5f + _offset.x, _offset.y});
        return;
    case Anchor::FillColumn:
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({_size.x, -(bottom + top)});
        rect.SetAnchoredPosition({_offset.x, (bottom - top) * 0.5f + _offset.y});
        return;
    default:
    {
        // The same point serves as anchor and pivot, so TopLeft with an offset of 20, -30 puts the
        // node's corner 20 in and 30 down from the parent's. Margins are not used.
        const Engine::Vector2 point = AnchorPoint(_anchor);
        rect.Place(point, _size, _offset, point);
        return;
    }
    }
}

// Row, Column and Grid: the active children are centred in the node as one block (a Row or Column
// aligned to its Start: from its left or top edge), each keeping its size; a child's own offset
// moves it across the arrangement (y in a row, x in a column).
void UiNode::Arrange(Engine::GameObject& object) const
{
    if (_arrangement == Arrangement::Free)
    {
        return;
    }
    std::vector<Engine::RectTransform*> items;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        // Hidden children take no room and leave no gap. One that is shown later keeps the place
        // its own anchor gave it, as the arrangement is worked out only at build time.
        if (i < _children.size() && _children[i]._active)
        {
            items.push_back(object.Child(i)->GetRectTransform());
        }
    }
    // The code below relies on at least one item: size() - 1 would wrap around on an empty list,
    // and the grid reads front().
    if (items.empty())
    {
        return;
    }
    const auto centre = [](Engine::RectTransform* rect, Engine::Vector2 position)
    {
        // The size delta equals the size only for a child on a corner, edge or centre preset. On a
        // stretched axis it holds the negative margins, so arranged children need a point preset
        // and a Size.
        const Engine::Vector2 size = rect->SizeDelta();
        rect->Place({0.5f, 0.5f}, size, position);
    };
    // Grid is excluded by name because an earlier Row or Column call may have left _align at
    // Start.
    if (_align == Align::Start && (_arrangement == Arrangement::Row || _arrangement == Arrangement::Column))
    {
        const bool row = _arrangement == Arrangement::Row;
        // Hung from the node's left (row) or top (column) edge.
        const Engine::Vector2 edge = row ? Engine::Vector2{0.0f, 0.5f} : Engine::Vector2{0.5f, 1.0f};
        float cursor = 0.0f;
        for (auto* rect : items)
        {
            const Engine::Vector2 size = rect->SizeDelta();
            const Engine::Vector2 own = rect->AnchoredPosition();
            // Each item's pivot lies on the edge it hangs from, so the cursor is its near side. In
            // a column with spacing 10, heights 100 and 60 land at y 0 and -110.
            rect->Place(edge, size, row ? Engine::Vector2{cursor, own.y} : Engine::Vector2{own.x, -cursor},
                        edge);
            cursor += (row ? size.x : size.y) + _spacing;
        }
        return;
    }
    if (_arrangement == Arrangement::Row || _arrangement == Arrangement::Column)
    {
        const bool row = _arrangement == Arrangement::Row;
        // Spacing goes between items only. Widths 100 and 200 with spacing 20 total 320, so the
        // cursor starts at -160 and the centres fall at -110 and 60.
        float total = _spacing * static_cast<float>(items.size() - 1);
        for (auto* rect : items)
        {
            total += row ? rect->SizeDelta().x : rect->SizeDelta().y;
        }
        float cursor = -total * 0.5f;
        for (auto* rect : items)
        {
            const float extent = row ? rect->SizeDelta().x : rect->SizeDelta().y;
            const Engine::Vector2 own = rect->AnchoredPosition();
            // A column negates the cursor because y points up while its items run downwards.
            centre(rect, row ? Engine::Vector2{cursor + extent * 0.5f, own.y}
                             : Engine::Vector2{own.x, -(cursor + extent * 0.5f)});
            cursor += extent + _spacing;
        }
        return;
    }
    // Grid: cells the size of the first item, rows from the top.
    const Engine::Vector2 cell = items.front()->SizeDelta();
    const int count = static_cast<int>(items.size());
    // A grid with fewer items than columns is centred on the columns it really fills.
    const int columns = std::min(_columns, count);
    // Rounds up, so that a partly filled last row counts: 7 items in 3 columns make 3 rows.
    const int rows = (count + _columns - 1) / _columns;
    const float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * _spacing;
    const float height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * _spacing;
    // A short last row starts at the left column, and the children's own offsets are dropped. With
    // 5 cells of 100 x 100 in 3 columns and spacing 10 the block is 320 x 210, and item 4 (column
    // 1, row 1) is centred at 0, -55.
    for (int i = 0; i < count; ++i)
    {
        const int column = i % _columns;
        const int rowIndex = i / _columns;
        centre(items[static_cast<std::size_t>(i)],
               {-width * 0.5f + cell.x * (static_cast<float>(column) + 0.5f) +
                    static_cast<float>(column) * _spacing,
                height * 0.5f - cell.y * (static_cast<float>(rowIndex) + 0.5f) -
                    static_cast<float>(rowIndex) * _spacing});
    }
}

} // namespace Vantrel::UiKit
