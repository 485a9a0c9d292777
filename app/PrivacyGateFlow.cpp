/*
 * Shows or hides one shared panel and keeps a single flag, whether a decline still waits for its
 * message to be closed. The host links the two halves: OnDeclined gives it a text to show, and its
 * call to MessageClosed brings control back.
 */
#include "app/PrivacyGateFlow.h"

#include "economy/InventoryManager.h"
#include "engine/services/Application.h"
#include "framework/localization/LocalizationManager.h"
#include "menu/UIPrivacyPolicyPanel.h"

#include <utility>

namespace Vantrel
{

void PrivacyGateFlow::Attach(UIPrivacyPolicyPanel* panel, InventoryManager& inventory)
{
    _panel = panel;
    _inventory = &inventory;
}

void PrivacyGateFlow::Detach()
{
    _panel.Reset();
    _inventory = nullptr;
}

bool PrivacyGateFlow::Ask()
{
    if (!_panel || _inventory == nullptr || _inventory->GetAcceptedPrivacyPolicy())
    {
        return false;
    }
    Show(true);
    return true;
}

void PrivacyGateFlow::ShowToRead()
{
    Show(false);
}

void PrivacyGateFlow::Accept()
{
    if (_inventory != nullptr)
    {
        _inventory->SetAcceptedPrivacyPolicy(true);
    }
    Hide();
}

void PrivacyGateFlow::Decline()
{
    Hide();
    // Set before the event, so a listener that closes its message at once still finds the decline
    // in MessageClosed.
    _declined = true;
    OnDeclined.Invoke(Kestrum::LocalizationManager::Instance().GetLocalizedValue(DECLINED_KEY));
}

void PrivacyGateFlow::Close()
{
    Hide();
}

void PrivacyGateFlow::MessageClosed()
{
    // Reading the flag also clears it: one decline acts once, and messages closed without a
    // decline end here.
    if (!std::exchange(_declined, false))
    {
        return;
    }
    if (Engine::Application::CanQuitItself())
    {
        Engine::Application::Quit();
    }
    else
    {
        Show(true);
    }
}

void PrivacyGateFlow::Show(bool userHasToAccept)
{
    if (UIPrivacyPolicyPanel* panel = _panel.Get())
    {
        panel->SetMode(userHasToAccept);
        panel->Show();
    }
}

void PrivacyGateFlow::Hide()
{
    if (UIPrivacyPolicyPanel* panel = _panel.Get())
    {
        panel->Hide();
    }
}

} // namespace Vantrel
