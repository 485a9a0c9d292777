#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "view/IGoalWidget.h"

#include <cstdint>

namespace Vantrel::Gameplay::Logic
{
struct Condition;
class GameInstance;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel
{

// One goal on the heads-up display: its picture, how far it got and its target.
class GameplayConditionWidget final : public Engine::Component,
                                      public Gameplay::View::IGoalWidget,
                                      public Kestrum::IRequiredReferences
{
public:
    GameplayConditionWidget();
    GameplayConditionWidget(const GameplayConditionWidget& other) = default;

    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> IconShadow;
    Engine::Handle<Engine::Image> DropPointIcon;
    Engine::Handle<Engine::Text> CurrentValue;
    Engine::Handle<Engine::Text> TargetValue;
    Engine::Handle<Engine::Animator> Animator;
    const Gameplay::Logic::Condition* Condition = nullptr;

    // Throws std::invalid_argument for a condition type it cannot show.
    void Initialize(const Gameplay::Logic::GameInstance& game, const Gameplay::Logic::Condition& condition);
    void UpdateStatus();
    // A block flies to this goal: the count shown waits for it; when it arrives the count
    // changes and the widget bounces.
    void OnCollected() override;
    void OnArrived() override;

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    const Gameplay::Logic::GameInstance* _game = nullptr;
    // Blocks on their way here, already counted by the level but not yet shown.
    int _inFlight = 0;
    std::int32_t BOUNCE_TRIGGER;
};

} // namespace Vantrel
