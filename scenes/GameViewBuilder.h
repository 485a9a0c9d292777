#pragma once

#include "view/GameplayVisualRegistry.h"

#include <memory>
#include <string>

namespace Engine
{
class Camera;
class GameObject;
class Transform;
} // namespace Engine

namespace Vantrel::Gameplay::Logic
{
struct GameLevelLogicDefinition;
}

namespace Vantrel::Gameplay::View
{
class BoardCameraFit;
class BoardView;
class GameInstanceView;
class GoalMarkers;
} // namespace Vantrel::Gameplay::View

namespace Vantrel::Scenes
{

// The game view of one level, as the editor would hold it:
//
//     GameView            GameInstanceView, VFXManager, BoardSoundEmitter, GameViewAssets (the
//                         visual registry)
//       Camera            Camera
//       Backdrop          SpriteRenderer (the region's board background), covers the screen
//       Board             BoardView, BoardCameraFit, GoalMarkers
//         Surface, Frame  SpriteRenderers under the tiles
//         Background      the cell tiles
//         Back, Main, Over    LayerViews
//         Goals           a GoalMarker per victory condition, where its blocks fly
//       Templates         block view, tiles and effects (inactive)
//       BlockViewPool, Effects/...    the pools, warmed up
//
// Pictures that are missing are logged once each and drawn as plain colours.
struct GameViewParts
{
    Engine::GameObject* Root = nullptr;
    Gameplay::View::GameInstanceView* GameView = nullptr;
    Gameplay::View::BoardView* Board = nullptr;
    Gameplay::View::BoardCameraFit* Fit = nullptr;
    Gameplay::View::GoalMarkers* Goals = nullptr;
};

// Holds what the view's components link to without owning it.
class GameViewAssets : public Engine::Component
{
public:
    std::unique_ptr<Gameplay::View::GameplayVisualRegistry> Registry;
};

class GameViewBuilder
{
public:
    struct Settings
    {
        // The region's pictures (catalogue.json); empty for plain colours.
        std::string Backdrop;
        std::string Surface;
        // The camera to show the board with (none: the view makes its own) and the object the
        // view is made under (none: a root of the current scene).
        Engine::Camera* Camera = nullptr;
        Engine::Transform* Parent = nullptr;
        // Goal markers above the board, where collected blocks fly; off when a heads-up display
        // shows the goals (the board view is then given it as its goal widgets).
        bool GoalMarkers = true;
        // Pooled objects made before the first turn.
        int WarmBlockViews = 110;
        int WarmDefaultEffects = 24;
        int WarmOtherEffects = 3;
    };

    // Builds the view for `level` (the definition the level is played with; its goals are
    // matched by address). The view is not yet initialised with a running level.
    static GameViewParts Build(const Gameplay::Logic::GameLevelLogicDefinition& level,
                               const Settings& settings);
};

} // namespace Vantrel::Scenes
