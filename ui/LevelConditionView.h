#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"

namespace Vantrel::Gameplay::Logic
{
struct Condition;
class GameInstance;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel
{

// One goal of a level: its picture, its target ("x12", "100%" of the board to fill, or nothing
// for "all of them") and, while a level runs or after it, how far it got (removed so far, still
// on the board, or the share of the board filled: "45%").
class LevelConditionView final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    LevelConditionView() = default;
    LevelConditionView(const LevelConditionView& other) = default;

    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> DropPointIcon;
    Engine::Handle<Engine::Text> TargetValue;
    // May be absent (views that show the target only).
    Engine::Handle<Engine::Text> CollectedAmountText;

    // gameInstance is null when no level runs (the goal shows its icon and target only).
    void Initialize(const Gameplay::Logic::Condition& condition,
                    const Gameplay::Logic::GameInstance* gameInstance);
    void UpdateStatus(const Gameplay::Logic::Condition& condition, const Gameplay::Logic::GameInstance& game);
    static bool CheckIfConditionContainsDroppable(const Gameplay::Logic::Condition& condition);

    const Gameplay::Logic::Condition* ShownCondition() const { return _condition; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    const Gameplay::Logic::Condition* _condition = nullptr;
};

} // namespace Vantrel
