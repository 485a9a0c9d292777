#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/purchasing/SandboxPurchasingService.h"
#include "ui/ObjectEventBinder.h"

namespace Vantrel::Shop
{

class UIPurchaseConfirmationPanel;

// Puts the sandbox store's confirmation step in front of the player: when the store asks about a
// purchase, the confirmation dialog (UIPurchaseConfirmationPanel) shows the product and its
// price; the player's Confirm or Cancel answers the store, which reports the outcome to the shop
// in a later frame. Without the dialog the purchase is declined at once, so nothing waits for
// ever. It answers the current world's sandbox store from the moment it wakes until it goes.
class SandboxPurchaseConfirmation final : public Engine::Component
{
public:
    SandboxPurchaseConfirmation() = default;
    // A copy starts unattached.
    SandboxPurchaseConfirmation(const SandboxPurchaseConfirmation& other) : Engine::Component(other) {}

    // The dialog on screen, or nullptr.
    UIPurchaseConfirmationPanel* Dialog() const { return _dialog.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Purchasing::SandboxConfirmation Ask(const Engine::Purchasing::Product& product);
    void OnConfirmed() { Answer(true); }
    void OnCancelled() { Answer(false); }
    void Answer(bool confirmed);

    Engine::Purchasing::SandboxPurchasingService* _store = nullptr;
    Engine::Handle<UIPurchaseConfirmationPanel> _dialog;
    ObjectEventBinder _binder;
};

} // namespace Vantrel::Shop
