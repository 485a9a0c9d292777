#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/IRequiredReferences.h"
#include "ui/LevelConditionView.h"
#include "ui/LevelStarsHandler.h"
#include "ui/TemplateCopies.h"

#include <string>
#include <vector>

namespace Vantrel::Gameplay::Logic
{
class GameInstance;
}

namespace Vantrel
{

class GameLevelData;

// What the win and lose panels show of a finished level: the stars of its score and its goals
// with their final status.
class LevelEndSummary
{
public:
    Engine::Handle<LevelStarsHandler> StarHandler;
    Engine::Handle<LevelConditionView> ConditionPrefab;
    Engine::Handle<Engine::Transform> LevelConditionViewsParent;

    // The stars come from this game's score, not from the stored record.
    void Show(const GameLevelData& data, int score, const Gameplay::Logic::GameInstance* game);
    void Clear() { _spawnedConditionViews.DestroyAll(); }

    const TemplateCopies<LevelConditionView>& ConditionViews() const { return _spawnedConditionViews; }

    // The panels' reference lists include these (see framework/IRequiredReferences.h).
    void ForEach(Kestrum::ReferenceFields& field)
    {
        field("StarHandler", StarHandler);
        field("ConditionPrefab", ConditionPrefab);
        field("LevelConditionViewsParent", LevelConditionViewsParent);
    }

private:
    TemplateCopies<LevelConditionView> _spawnedConditionViews;
};

} // namespace Vantrel
