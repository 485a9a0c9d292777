/*
 * Links the sandbox store's confirmation question to a dialog. The store calls Ask through the
 * handler set in Awake; Ask either declines at once or returns Later, after which a dialog event
 * leads to Answer, which passes the choice back to the store.
 */
#include "shop/SandboxPurchaseConfirmation.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "shop/UIPurchaseConfirmationPanel.h"
#include "ui/UIManager.h"

namespace Vantrel::Shop
{

using Engine::Purchasing::SandboxConfirmation;

void SandboxPurchaseConfirmation::Awake()
{
    _store = &Engine::World::Current().Service<Engine::Purchasing::SandboxPurchasingService>();
    _store->SetConfirmationHandler([this](const Engine::Purchasing::Product& product)
                                   { return Ask(product); });
}

void SandboxPurchaseConfirmation::OnDestroy()
{
    _binder.UnbindAll();
    if (_store != nullptr)
    {
        // The handler captures this, so it must be cleared before the component goes.
        _store->SetConfirmationHandler({});
        _store = nullptr;
    }
}

SandboxConfirmation SandboxPurchaseConfirmation::Ask(const Engine::Purchasing::Product& product)
{
    UIManager* manager = UIManager::Instance();
    UIPurchaseConfirmationPanel* dialog =
        manager != nullptr ? manager->GetPanel<UIPurchaseConfirmationPanel>(UICanvasType::MainCanvas)
                           : nullptr;
    if (dialog == nullptr)
    {
        Engine::Log::WarningFormat(
            "[SandboxPurchaseConfirmation] No dialog to confirm {0}; the purchase is declined", product.Id());
        return SandboxConfirmation::Decline;
    }
    // A second question may arrive while the first is open; without this the dialog's events would
    // be bound twice and one click would answer twice.
    _binder.UnbindAll();
    _dialog = dialog;
    dialog->Setup(product);
    _binder.Bind(dialog, dialog->OnConfirmed, this, &SandboxPurchaseConfirmation::OnConfirmed);
    _binder.Bind(dialog, dialog->OnCancelled, this, &SandboxPurchaseConfirmation::OnCancelled);
    dialog->Show();
    return SandboxConfirmation::Later;
}

void SandboxPurchaseConfirmation::Answer(bool confirmed)
{
    // Unbinding comes before Hide, so an event raised while the dialog closes cannot answer again.
    // The store is answered even if the dialog is already gone.
    _binder.UnbindAll();
    if (UIPurchaseConfirmationPanel* dialog = _dialog.Get())
    {
        dialog->Hide();
    }
    _dialog.Reset();
    if (_store != nullptr)
    {
        _store->AnswerConfirmation(confirmed);
    }
}

} // namespace Vantrel::Shop
