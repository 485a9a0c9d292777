#pragma once

#include "engine/core/Handle.h"
#include "tools/Event.h"

#include <string>

namespace Vantrel
{

class InventoryManager;
class UIPrivacyPolicyPanel;

// The privacy gate of the menu:
//   1. Ask, when the menu opens on its title (not back from a level): while the inventory holds
//      no acceptance, the privacy panel in its must-accept mode;
//   2. Accept stores the acceptance at once and hides the panel; nothing is stored before;
//   3. Decline hides the panel and OnDeclined carries what to say (the game cannot be played
//      without that consent; the host shows it in the shared popup). When that message is
//      closed (MessageClosed), the game ends: the application quits where it can quit itself;
//      where it cannot (a browser tab), the notice asks again;
//   4. ShowToRead, from the settings: the panel in its show-only mode, which Close hides.
// Without a panel the gate shows nothing. The panel is shared across visits of the menu: the flow
// hides it, never releases it.
class PrivacyGateFlow
{
public:
    static constexpr const char* DECLINED_KEY = "ui_privacy_policy_declined";

    PrivacyGateFlow() = default;
    PrivacyGateFlow(const PrivacyGateFlow&) = delete;
    PrivacyGateFlow& operator=(const PrivacyGateFlow&) = delete;

    Tools::Event<const std::string&> OnDeclined;

    // The menu's privacy panel (nullptr: none) and the record of the acceptance (outlives the
    // flow's use of it).
    void Attach(UIPrivacyPolicyPanel* panel, InventoryManager& inventory);
    // The menu goes: nothing is shown or stored any more (a decline whose message is still up
    // ends the game when a message of the menu is next closed).
    void Detach();

    // True when the panel was shown to be accepted.
    bool Ask();
    void ShowToRead();
    void Accept();
    void Decline();
    void Close();
    // Any message of the menu was closed: after a decline's message, the game ends.
    void MessageClosed();

    bool IsDeclined() const { return _declined; }

private:
    void Show(bool userHasToAccept);
    void Hide();

    Engine::Handle<UIPrivacyPolicyPanel> _panel;
    InventoryManager* _inventory = nullptr;
    bool _declined = false;
};

} // namespace Vantrel
