#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/IRequiredReferences.h"
#include "logic/GameLevelLogicDefinition.h"
#include "tools/EventBinder.h"

#include <array>
#include <memory>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel
{

// The score bar of the heads-up display: the bar slides to each new score in 1/1.5 s, and the
// stars the score reaches light 0.5 s after the latest change. With StarSlots (the places that
// hold the stars) set, the stars stand on the bar where their thresholds are.
class GameplayStarsWidget final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplayStarsWidget() = default;
    GameplayStarsWidget(const GameplayStarsWidget& other);

    // The bar's horizontal anchored position at score 0 and at full score.
    int ProgressBarZeroPosition = 0;
    int ProgressBarFullPosition = 0;
    Engine::Handle<Engine::RectTransform> ProgressBarTransform;
    Engine::Handle<Engine::GameObject> FirstStar;
    Engine::Handle<Engine::GameObject> SecondStar;
    Engine::Handle<Engine::GameObject> ThirdStar;
    std::array<Engine::Handle<Engine::RectTransform>, 3> StarSlots;

    void Initialize(Gameplay::Logic::GameInstance& instance,
                    const Gameplay::Logic::GameLevelLogicDefinition& data);
    void OnScoreChanged(int newScore, int oldScore);
    void ResetWidget();

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float BarX() const;
    void SetBarX(float x);

    Gameplay::Logic::StarsCondtions _starsConditions;
    std::unique_ptr<Tools::EventBinder> _binder;
    int _oldScore = 0;
    int _newScore = 0;
    int _maxScore = 0;
    float _newXPosition = 0.0f;
    float _animTime = 0.0f;
    float _prevXPosition = 0.0f;
    bool _positionTaken = false;
};

} // namespace Vantrel
