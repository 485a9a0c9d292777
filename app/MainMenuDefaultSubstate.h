#pragma once

#include "framework/BaseState.h"

namespace Vantrel
{

// The menu's idle sub-state: no shop and no wheel open.
class MainMenuDefaultSubstate final : public Kestrum::BaseState
{
protected:
    void OnStateEntered() override {}
    void OnStateWillLeave() override {}
};

} // namespace Vantrel
