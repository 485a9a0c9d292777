#pragma once

#include "engine/core/KeyboardInput.h"

// UiNode: the description of one user-interface object and its children, from which a template
// is built. A template reads as a tree of declarations:
//
//     Window("Window", 900, 1200).At(Anchor::Center).Children({
//         Ribbon("Header", "ui_pause_panel_header").Bind(refs.HeaderText),
//         TextButton("Resume", ButtonRole::Positive, "ui_pause_panel_resume").At(Anchor::Bottom, 0, 80),
//     }).Build(parent);
//
// Placement uses anchor presets: a corner, an edge or the centre of the parent (the object's pivot
// goes there, offset by At's x and y, y up), or a stretch along the parent (Fill...) inset by
// Margins. Looks (Image, Sliced, Fill, Text), behaviour (Key: a localized label; Clickable: a
// button) and any other component (With) are added in the order written. Bind stores the built
// object, its transform or one of its components into a handle once the whole node is built, so a
// template collects the references its panel needs while it declares them. Row, Column and Grid
// place the children at build time, centred in the node; a Row or Column aligned to its Start
// stacks them from the node's left or top edge instead (a window's column of parts, spaced by
// the theme's gaps).

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "uikit/SoundType.h"
#include "uikit/Theme.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::UiKit
{

// Where a Row or Column puts its children along its direction.
enum class Align
{
    Center, // the children as one block in the middle of the node
    Start   // from the node's left edge (a row) or top edge (a column)
};

enum class Anchor
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,       // the whole parent
    FillTop,    // across the top, Size's height
    FillBottom, // across the bottom
    FillLeft,   // down the left side, Size's width
    FillRight,  // down the right side
    FillRow,    // across the middle
    FillColumn  // down the middle
};

class UiNode
{
public:
    using Step = std::function<void(Engine::GameObject&)>;

    explicit UiNode(std::string name);

    // Placement.
    UiNode& At(Anchor anchor, float x = 0.0f, float y = 0.0f);
    UiNode& Size(float width, float height);
    UiNode& Margins(float left, float bottom, float right, float top);
    UiNode& Margins(float all) { return Margins(all, all, all, all); }
    // From one side of the screen to the other, past a canvas narrower than the screen (a
    // backdrop or a dim behind a portrait column in a landscape window).
    UiNode& ScreenWide();

    // Looks.
    UiNode& Image(std::string path, Engine::Color tint = Engine::Color::White());
    UiNode& Sliced(std::string path, const Theme::Art::Slice& slice);
    UiNode& Fill(Engine::Color color);
    // The picture keeps its proportions inside the rectangle.
    UiNode& Fit();
    // The picture (a large one) is rasterised away from the frame and shows once it is ready.
    UiNode& Streamed();
    UiNode& Text(const Theme::TextStyle& style, std::string text = {});
    // A fixed label: the localized text of key, refreshed when the language changes.
    UiNode& Key(std::string key);
    // The node's picture or text no longer catches the pointer.
    UiNode& PassThrough();

    // Behaviour and components.
    // A button that plays its role's click.
    UiNode& Clickable(Theme::ButtonRole role);
    // The key that presses the button (after Clickable): Escape for a panel's close or back
    // button, Enter for its default one.
    UiNode& Shortcut(Engine::Key key);
    // Scenery that moves on its own (Engine::GameObject::SetAmbient): drawn at a lower rate when
    // nothing else on screen changes.
    UiNode& Ambient();
    // Plays the sound each time the node is shown (a panel's sound).
    UiNode& Sound(SoundType onShowing);
    template <typename T, typename Configure> UiNode& With(Configure configure)
    {
        return Then([configure](Engine::GameObject& object) { configure(*object.AddComponent<T>()); });
    }
    template <typename T> UiNode& With()
    {
        return Then([](Engine::GameObject& object) { object.AddComponent<T>(); });
    }
    UiNode& Then(Step step);
    UiNode& Hidden();

    // Children and their arrangement.
    UiNode& Children(std::initializer_list<UiNode> children);
    UiNode& Add(UiNode child);
    UiNode& Row(float spacing, Align align = Align::Center);
    UiNode& Column(float spacing, Align align = Align::Center);
    UiNode& Grid(int columns, float spacing);

    // After the node and its children are built: slot = the object (Handle<GameObject>), its
    // transform (Handle<Transform>, Handle<RectTransform>) or its component T.
    template <typename T> UiNode& Bind(Engine::Handle<T>& slot)
    {
        _binds.push_back([&slot](Engine::GameObject& object) { slot = Resolve<T>(object); });
        return *this;
    }
    template <typename T> UiNode& Bind(T*& slot)
    {
        _binds.push_back([&slot](Engine::GameObject& object) { slot = Resolve<T>(object); });
        return *this;
    }

    Engine::GameObject* Build(Engine::Transform* parent) const;

    const std::string& Name() const { return _name; }

private:
    enum class Arrangement
    {
        Free,
        Row,
        Column,
        Grid
    };

    template <typename T> static T* Resolve(Engine::GameObject& object)
    {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
        {
            return &object;
        }
        else if constexpr (std::is_same_v<T, Engine::Transform>)
        {
            return object.GetTransform();
        }
        else if constexpr (std::is_same_v<T, Engine::RectTransform>)
        {
            return object.GetRectTransform();
        }
        else
        {
            T* component = object.GetComponent<T>();
            if (component == nullptr)
            {
                throw std::logic_error("UiNode::Bind: " + object.Name() + " has no such component");
            }
            return component;
        }
    }

    void Place(Engine::RectTransform& rect) const;
    void Arrange(Engine::GameObject& object) const;

    std::string _name;
    Anchor _anchor = Anchor::Center;
    Engine::Vector2 _offset{};
    Engine::Vector2 _size{100.0f, 100.0f};
    float _margins[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool _active = true;
    Arrangement _arrangement = Arrangement::Free;
    float _spacing = 0.0f;
    Align _align = Align::Center;
    int _columns = 1;
    std::vector<Step> _steps;
    std::vector<Step> _binds;
    std::vector<UiNode> _children;
};

} // namespace Vantrel::UiKit
