#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "tools/Event.h"

namespace Kestrum::UI
{

// Two buttons that raise a positive and a negative result.
class DialogWindow final : public Engine::Component
{
public:
    DialogWindow() = default;
    // A copy starts without listeners and links to the copy's own buttons.
    DialogWindow(const DialogWindow& other);
    ~DialogWindow() override;

    Engine::Handle<Engine::Button> PositiveButton;
    Engine::Handle<Engine::Button> NegativeButton;
    Vantrel::Tools::Event<> PositiveResult;
    Vantrel::Tools::Event<> NegativeResult;

    void DisableButtons();
    void EnableButtons();

protected:
    // The buttons are wired when the component comes to life.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void HandlePositiveClicked() { PositiveResult.Invoke(); }
    void HandleNegativeClicked() { NegativeResult.Invoke(); }
    void Wire();
    void Unwire();

    Engine::Handle<Engine::Button> _wiredPositive;
    Engine::Handle<Engine::Button> _wiredNegative;
};

} // namespace Kestrum::UI
