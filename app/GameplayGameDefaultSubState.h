#pragma once

#include "framework/BaseState.h"

namespace Vantrel
{

// The gameplay state's idle sub-state: no shop open.
class GameplayGameDefaultSubState final : public Kestrum::BaseState
{
protected:
    void OnStateEntered() override {}
    void OnStateWillLeave() override {}
};

} // namespace Vantrel
