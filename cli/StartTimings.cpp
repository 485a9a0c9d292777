/*
 * Watches the interface after each frame and prints each start moment once, kept single by flags
 * that go from false to true and stay there. Until the map is ready it also drives the title
 * screen itself, by posting mouse events to the host.
 */
#include "cli/StartTimings.h"

#include "cli/StartTime.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlHost.h"
#include "menu/UIMainMenuLevelsPanel.h"
#include "menu/UIMainMenuPanel.h"
#include "menu/UIPrivacyPolicyPanel.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace Vantrel::Cli
{

namespace
{

// Null covers three cases alike: no interface manager yet, no such panel yet, or a panel that is
// there but hidden.
template <typename T> T* Shown()
{
    UIManager* ui = UIManager::Instance();
    T* panel = ui != nullptr ? ui->CheckForInstantiated<T>() : nullptr;
    return panel != nullptr && panel->IsVisible ? panel : nullptr;
}

} // namespace

void StartTimings::Print(const char* moment)
{
    _out << fmt::format("{0}: {1:.1f} ms after start\n", moment, MillisecondsSinceStart());
    _out.flush();
}

void StartTimings::AfterFrame()
{
    if (_map)
    {
        return;
    }
    if (!_drawn)
    {
        _drawn = true;
        Print("first frame drawn");
    }
    const UIMainMenuLevelsPanel* map = Shown<UIMainMenuLevelsPanel>();
    if (map != nullptr && !map->IsBuilding() && !map->Refs().LoadingOverlay->ActiveSelf())
    {
        _map = true;
        Print("map interactive");
        return;
    }
    const UIMainMenuPanel* title = Shown<UIMainMenuPanel>();
    if (title != nullptr && !_title)
    {
        _title = true;
        Print("title screen shown");
    }
    // A press in one frame, its release in the next, until the map comes.
    const Engine::Button* levels = title != nullptr ? title->Refs().LevelsButton.Get() : nullptr;
    const auto point =
        levels != nullptr ? Engine::HeadlessHost::ScreenPointOf(*levels->GetGameObject()) : std::nullopt;
    // A press already posted passes this test by itself, so its release can follow even if the
    // button has gone meanwhile; it then lands on the last known point.
    if (_pressing || (point && map == nullptr && Shown<UIPrivacyPolicyPanel>() == nullptr))
    {
        _pressing = !_pressing;
        _host.PostMouseButton(_pressing, point.value_or(_lastPoint));
        _lastPoint = point.value_or(_lastPoint);
    }
}

} // namespace Vantrel::Cli
