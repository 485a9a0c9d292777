/*
 * Passes the clicks of two buttons on as two result events. Wire runs in Awake and again in Start;
 * the _wired handles remember which buttons hold this object's listeners, so the second run adds
 * none twice. Unwire works from those handles, because the public ones may have been reassigned
 * since. It runs in OnDestroy and in the destructor, and a repeated call finds the handles empty.
 */
#include "framework/ui/DialogWindow.h"

namespace Kestrum::UI
{

DialogWindow::DialogWindow(const DialogWindow& other)
    : Engine::Component(other), PositiveButton(other.PositiveButton), NegativeButton(other.NegativeButton)
{
}

DialogWindow::~DialogWindow()
{
    Unwire();
}

void DialogWindow::Awake()
{
    Wire();
}

// Buttons assigned after Awake (a window built in code on an active object) are wired here.
void DialogWindow::Start()
{
    Wire();
}

void DialogWindow::Wire()
{
    // A change on one side drops both listeners, and both are added again below: if A was wired
    // and B is now assigned, A loses its listener before B gets one.
    if (_wiredPositive != PositiveButton.Get() || _wiredNegative != NegativeButton.Get())
    {
        Unwire();
    }
    if (Engine::Button* positive = PositiveButton.Get(); positive != nullptr && !_wiredPositive)
    {
        positive->OnClick.AddListener(this, &DialogWindow::HandlePositiveClicked);
        _wiredPositive = positive;
    }
    if (Engine::Button* negative = NegativeButton.Get(); negative != nullptr && !_wiredNegative)
    {
        negative->OnClick.AddListener(this, &DialogWindow::HandleNegativeClicked);
        _wiredNegative = negative;
    }
}

void DialogWindow::OnDestroy()
{
    Unwire();
}

void DialogWindow::OnCloned(const Engine::CloneMap& map)
{
    // Until this remapping the copied handles still refer to the original's buttons.
    PositiveButton = map.Map(PositiveButton);
    NegativeButton = map.Map(NegativeButton);
}

void DialogWindow::Unwire()
{
    if (Engine::Button* positive = _wiredPositive.Get())
    {
        positive->OnClick.RemoveListener(this, &DialogWindow::HandlePositiveClicked);
    }
    if (Engine::Button* negative = _wiredNegative.Get())
    {
        negative->OnClick.RemoveListener(this, &DialogWindow::HandleNegativeClicked);
    }
    _wiredPositive.Reset();
    _wiredNegative.Reset();
}

void DialogWindow::DisableButtons()
{
    for (Engine::Button* button : {PositiveButton.Get(), NegativeButton.Get()})
    {
        if (button != nullptr)
        {
            button->SetInteractable(false);
        }
    }
}

void DialogWindow::EnableButtons()
{
    for (Engine::Button* button : {PositiveButton.Get(), NegativeButton.Get()})
    {
        if (button != nullptr)
        {
            button->SetInteractable(true);
        }
    }
}

} // namespace Kestrum::UI
