/*
 * Plays a list of gestures, and after it those of an optional source, as pointer input on a host.
 * Begin turns a gesture into a queue of press, move and release steps, and BeforeFrame sends at
 * most one of them per call, so it is meant to be called once before every frame. A new gesture
 * starts only when the queue is empty, no panel covers the board, the board is at rest and the
 * last tap is long enough ago. The UI and the board are reached through their singleton managers.
 */
#include "cli/GestureDriver.h"

#include "engine/platform/HeadlessHost.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/UIGameplayGoalInfoPanel.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "shop/UIBoosterShopPanel.h"
#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"
#include "view/BoardView.h"
#include "view/GameInstanceView.h"
#include "view/PlayerInputHandler.h"

namespace Vantrel::Cli
{

namespace
{
// Time between a tap and the next press beyond which the view sees no double tap.
constexpr double TAP_GAP = Gameplay::View::PlayerInputHandler::DOUBLE_TAP_TIME + 0.1;
} // namespace

using Gameplay::Visuals::GameplayManager;

GestureDriver::GestureDriver(Engine::IHost& host, std::vector<Gesture> gestures, Source source)
    : _host(host), _gestures(std::move(gestures)), _source(std::move(source))
{
}

// A missing or disabled view counts as not at rest, so gestures wait until the level is up.
// BeforeFrame relies on this before it calls CellScreenPoint, which dereferences the view
// unchecked.
bool GestureDriver::IsAtRest()
{
    const Gameplay::View::GameInstanceView* view = GameplayManager::Instance().GameInstanceView.Get();
    return view != nullptr && view->IsEnabled() && view->IsAtRest();
}

Engine::Vector2 GestureDriver::CellScreenPoint(int x, int y)
{
    const Gameplay::View::GameInstanceView& view = *GameplayManager::Instance().GameInstanceView;
    // The cell's position is local to the board: the board's transform takes it to the world, and
    // the camera from there to the screen.
    const Engine::Vector3 cell =
        Gameplay::View::BoardView::CellPosition({x, y, Gameplay::Logic::ELayerID::Main});
    return view.Camera->WorldToScreenPoint(view.Board->GetTransform()->TransformPoint(cell.XY()));
}

// Each link from the manager to the button may be missing, and a null is carried down the chain to
// the single test at its end.
std::optional<Engine::Vector2> GestureDriver::BoosterButtonPoint(const Gesture& gesture) const
{
    UIManager* ui = UIManager::Instance();
    UIGameplayHudPanel* hud = ui != nullptr ? ui->CheckForInstantiated<UIGameplayHudPanel>() : nullptr;
    GameplayInventoryWidget* boosters = hud != nullptr ? hud->Refs().InventoryWidget.Get() : nullptr;
    GameplayBoosterElement* button =
        boosters != nullptr ? boosters->GetBoosterVisuals(gesture.Booster) : nullptr;
    if (button == nullptr)
    {
        return std::nullopt;
    }
    return Engine::HeadlessHost::ScreenPointOf(*button->GetGameObject());
}

void GestureDriver::Begin(const Gesture& gesture)
{
    _pending.clear();
    _pendingAt = 0;
    // Tells Send whether the presses to come are taps on the board, which start the double tap
    // wait; drags and button clicks do not.
    _tapping = gesture.Kind == Gesture::EKind::Tap || gesture.Kind == Gesture::EKind::DoubleTap;
    using EKind = PointerStep::EKind;
    if (gesture.Kind == Gesture::EKind::Booster)
    {
        // Without a button the queue stays empty: the gesture is used up and nothing is sent for
        // it.
        if (const std::optional<Engine::Vector2> button = BoosterButtonPoint(gesture))
        {
            _pending = {{EKind::Press, *button}, {EKind::Release, *button}};
        }
        return;
    }
    const Engine::Vector2 from = CellScreenPoint(gesture.X, gesture.Y);
    switch (gesture.Kind)
    {
    case Gesture::EKind::Swap:
    {
        const Gameplay::Logic::Position target =
            Gameplay::Logic::Position(gesture.X, gesture.Y, Gameplay::Logic::ELayerID::Main)
                .Translate(gesture.Direction, 1);
        const Engine::Vector2 to = CellScreenPoint(target.X, target.Y);
        _pending.push_back({EKind::Press, from});
        // Spreads the drag over several frames. With 4 frames the moves would go to 1/4, 2/4, 3/4
        // and the full way; starting at 1 skips the point already pressed, and the cast avoids an
        // integer division that would give 0 until the last step.
        for (int i = 1; i <= DRAG_FRAMES; ++i)
        {
            _pending.push_back(
                {EKind::Move, Engine::Vector2::Lerp(from, to, static_cast<float>(i) / DRAG_FRAMES)});
        }
        _pending.push_back({EKind::Release, to});
        break;
    }
    case Gesture::EKind::Tap:
        _pending = {{EKind::Press, from}, {EKind::Release, from}};
        break;
    // The four steps go out on consecutive calls, as the tap gap is checked between gestures and
    // not within one.
    case Gesture::EKind::DoubleTap:
        _pending = {
            {EKind::Press, from}, {EKind::Release, from}, {EKind::Press, from}, {EKind::Release, from}};
        break;
    // Dealt with before the switch; listed so that the switch names every kind.
    case Gesture::EKind::Booster:
        break;
    }
}

// The button a player would press first to close a panel over the board: the goal panel at the
// start (a tap on it), a message (its OK button), the booster shop that a booster none of which
// is held opens (its close: the booster is not bought); nullptr when none is up.
const Engine::GameObject* GestureDriver::PanelToClose()
{
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr)
    {
        return nullptr;
    }
    // The order decides which panel goes first when several are visible: message, shop, then
    // goals.
    if (const auto* message = ui->CheckForInstantiated<UIGenericPopupPanel>();
        message != nullptr && message->IsVisible && message->OkButton() != nullptr)
    {
        return message->OkButton()->GetGameObject();
    }
    if (const auto* shop = ui->CheckForInstantiated<Shop::UIBoosterShopPanel>();
        shop != nullptr && shop->IsVisible && shop->Refs().CloseButton)
    {
        return shop->Refs().CloseButton->GetGameObject();
    }
    if (const auto* goals = ui->CheckForInstantiated<UIGameplayGoalInfoPanel>();
        goals != nullptr && goals->IsVisible && goals->Refs().GlobalButton)
    {
        return goals->Refs().GlobalButton->GetGameObject();
    }
    return nullptr;
}

void GestureDriver::BeforeFrame()
{
    // Steps under way come before all other checks, so a press is always followed by its release
    // even if a panel opens or the board starts moving in between.
    if (_pendingAt < _pending.size())
    {
        Send(_pending[_pendingAt++]);
        return;
    }
    _pending.clear();
    _pendingAt = 0;
    // With nothing left to play, panels are left open too.
    if (_next >= _gestures.size() && !_source)
    {
        return;
    }
    // A panel over the board is closed first: one click, then its closing is waited for.
    if (const Engine::GameObject* panel = PanelToClose())
    {
        // The same button seen again means its panel is still closing, and a second click is held
        // back. Another panel's button differs from the remembered one and gets its own click.
        if (panel != _closing)
        {
            _closing = panel;
            if (const std::optional<Engine::Vector2> point = Engine::HeadlessHost::ScreenPointOf(*panel))
            {
                _tapping = false;
                _pending = {{PointerStep::EKind::Press, *point}, {PointerStep::EKind::Release, *point}};
                Send(_pending[_pendingAt++]);
            }
        }
        return;
    }
    // Forgotten once no panel is up, so that the same panel is clicked again if it reopens.
    _closing = nullptr;
    // Without the gap, two single taps in a row could be taken for a double tap.
    if (!IsAtRest() || _host.GetWorld().Time() - _lastTapTime <= TAP_GAP)
    {
        return;
    }
    if (_next < _gestures.size())
    {
        Begin(_gestures[_next++]);
    }
    else if (const std::optional<Gesture> next = _source())
    {
        Begin(*next);
    }
    if (!_pending.empty())
    {
        Send(_pending[_pendingAt++]);
    }
}

void GestureDriver::Send(const PointerStep& step)
{
    switch (step.Kind)
    {
    case PointerStep::EKind::Press:
        _host.Press(step.Point);
        // Noted at the press, so after a double tap the wait counts from its second press.
        if (_tapping)
        {
            _lastTapTime = _host.GetWorld().Time();
        }
        break;
    case PointerStep::EKind::Move:
        _host.MoveTo(step.Point);
        break;
    case PointerStep::EKind::Release:
        // Release takes no point, so the pointer is moved there first.
        _host.MoveTo(step.Point);
        _host.Release();
        break;
    }
}

} // namespace Vantrel::Cli
