#pragma once

#include "economy/GameProgressData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"

#include <optional>
#include <vector>

namespace Vantrel
{

class GameLevelData;

// The three stars of a level: grey ones always, gold ones for the thresholds its score reaches.
class LevelStarsHandler final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    LevelStarsHandler() = default;
    LevelStarsHandler(const LevelStarsHandler& other) = default;

    std::vector<Engine::Handle<Engine::GameObject>> GrayStars;
    // At least three: the first, second and third star.
    std::vector<Engine::Handle<Engine::GameObject>> GoldStars;

    // Gold star n is shown when the entry's score reaches threshold n of the level (no entry:
    // score -1, so none is shown).
    void VisualizeLevelProgress(const GameLevelData& gameLevelData,
                                const std::optional<ProgressData>& progressData);
    static void ActivateStars(const std::vector<Engine::Handle<Engine::GameObject>>& stars, bool activation);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel
