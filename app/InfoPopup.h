#pragma once

#include "engine/core/Handle.h"
#include "ui/ObjectEventBinder.h"

#include <string>

namespace Vantrel
{

class UIGenericPopupPanel;

// The shared message popup as a shop or the wheel uses it while it is open (Begin to End): Show
// puts a message up, its close or OK button hides it. It is shared with other screens, so it is
// hidden, never released.
class InfoPopup
{
public:
    InfoPopup() = default;
    InfoPopup(const InfoPopup&) = delete;
    InfoPopup& operator=(const InfoPopup&) = delete;

    void Begin();
    void Show(const std::string& message);
    void OnInfoClose();
    void End();

    UIGenericPopupPanel* Panel() const { return _popup.Get(); }

private:
    Engine::Handle<UIGenericPopupPanel> _popup;
    ObjectEventBinder _binder;
};

} // namespace Vantrel
