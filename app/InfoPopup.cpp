/*
 * Wraps one fetched popup panel between Begin and End. Without a panel, Show and OnInfoClose do
 * nothing, so callers need no check.
 */
#include "app/InfoPopup.h"

#include "ui/UIGenericPopupPanel.h"
#include "ui/UIManager.h"

namespace Vantrel
{

void InfoPopup::Begin()
{
    // A repeated Begin must not leave the close handler bound twice.
    _binder.UnbindAll();
    UIManager* manager = UIManager::Instance();
    _popup = manager != nullptr ? manager->GetPanel<UIGenericPopupPanel>(UICanvasType::MainCanvas) : nullptr;
    if (UIGenericPopupPanel* popup = _popup.Get())
    {
        _binder.Bind(popup, popup->OnCloseButtonClicked, this, &InfoPopup::OnInfoClose);
    }
}

void InfoPopup::Show(const std::string& message)
{
    if (UIGenericPopupPanel* popup = _popup.Get())
    {
        popup->SetMessage(message);
        popup->Show();
    }
}

void InfoPopup::OnInfoClose()
{
    if (UIGenericPopupPanel* popup = _popup.Get())
    {
        popup->Hide();
    }
}

void InfoPopup::End()
{
    _binder.UnbindAll();
    // Hides through the handle, so it has to run before the Reset.
    OnInfoClose();
    _popup.Reset();
}

} // namespace Vantrel
