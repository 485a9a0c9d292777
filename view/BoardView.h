#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "logic/BoardEvents.h"
#include "tools/Event.h"
#include "view/AGameView.h"
#include "view/AnimSettings.h"
#include "view/CellLockList.h"
#include "view/ICellLockBoard.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Vantrel::Gameplay::Logic
{
class AGameState;
class Board;
struct BlockDefinition;
} // namespace Vantrel::Gameplay::Logic

namespace Vantrel::Gameplay::View
{

class AAnimator;
class BlockView;
class GameInstanceView;
class IGoalWidgetProvider;
class LayerView;

// Shows one running level's board: the background tiles of its cells and one BlockView per
// block, each board event of the level turned into a short animation program on the views
// concerned. Board space: cell (X, Y) of any layer at local (X, -Y, 0) under its layer view, one
// unit per cell; every position and flight target is computed there, so the board object can be
// placed and scaled freely. Ten seconds into the player's turn it hints a possible move.
//
// The level must outlive the view: its events are unbound when the view is destroyed.
class BoardView : public AGameView, public ICellLockBoard
{
public:
    using ETween = Tools::ETween;
    using EMethod = Tools::EMethod;

    // The first cell of a fall; each further cell of the same fall takes FALL_ACCELERATION of the
    // one before (never under FALL_FASTEST_STEP), so that falls speed up; a fall starts
    // FALL_COLUMN_STAGGER later per column, so that neighbouring columns do not move as one.
    static constexpr AnimSettings MOVE_SETTINGS{0.1f, ETween::Linear, EMethod::In};
    static constexpr float FALL_ACCELERATION = 0.8f;
    static constexpr float FALL_FASTEST_STEP = 0.045f;
    static constexpr float FALL_COLUMN_STAGGER = 0.008f;
    // A landed fall squashes the block a little (to LANDING_SQUASH_SCALE) and springs back, each
    // half in LANDING_SQUASH_SETTINGS; the level does not wait for it.
    static constexpr AnimSettings LANDING_SQUASH_SETTINGS{0.06f, ETween::Quad, EMethod::Out};
    static constexpr Engine::Vector3 LANDING_SQUASH_SCALE{1.12f, 0.88f, 0.0f};
    static constexpr AnimSettings MERGE_SETTINGS{0.32f, ETween::Back, EMethod::In};
    static constexpr AnimSettings TRANSFORM_SETTINGS{0.32f, ETween::Back, EMethod::In};
    static constexpr AnimSettings SPAWN_SETTINGS{0.12f, ETween::Cubic, EMethod::Out};
    static constexpr AnimSettings REMOVE_SETTINGS{0.72f, ETween::Linear, EMethod::In};
    static constexpr AnimSettings SWAP_SETTINGS{0.12f, ETween::Quad, EMethod::In};
    static constexpr AnimSettings COLLECT_MOVE_SETTINGS{1.5f, ETween::Linear, EMethod::In};
    static constexpr AnimSettings COLLECT_SCALE_SETTINGS{2.0f, ETween::Expo, EMethod::In};
    // The glide of every moved block to its new cell when the board is shuffled.
    static constexpr AnimSettings SHUFFLE_SETTINGS{0.45f, ETween::Quad, EMethod::InOut};
    // Each step of the shake of a block that refuses to move.
    static constexpr AnimSettings SHAKE_SETTINGS{0.05f, ETween::Sine, EMethod::Out};
    static constexpr float SHAKE_DISTANCE = 0.12f;
    static constexpr float HINT_DELAY = 10.0f;

    // Editor links: the three layer views by ELayerID, the parent of the background tiles.
    std::array<Engine::Handle<LayerView>, 3> Layers;
    Engine::Handle<Engine::Transform> Background;
    // Where the blocks on the board are seen (board space: the inside of the frame); a block in a
    // spawner beyond it is hidden until it slides in. Blocks leaving the board fly unclipped.
    std::optional<Engine::Rect> BlockArea;

    // The live block views (views flying away are no longer in it).
    std::vector<Engine::Handle<BlockView>> BlockViews;
    GameInstanceView* GameView = nullptr;
    // Raised when a view leaves BlockViews (its block removed, merged or collected).
    Tools::Event<BlockView*> OnBlockViewLeft;
    // Raised when a block shakes off a move it cannot make (ShakeBlock).
    Tools::Event<BlockView*> OnBlockShaken;

    void Initialize(GameInstanceView& gameView, Logic::Board& board);
    // Where collected blocks fly (the heads-up display); without one no block is collected.
    void SetHudPanel(IGoalWidgetProvider* hudPanel) { _hudPanel = hudPanel; }

    LayerView* GetLayer(Logic::ELayerID id) const;
    // BlockArea in world space.
    std::optional<Engine::Rect> WorldBlockArea() const;
    BlockView* GetBlockView(const Logic::Block* block) const;
    BlockView* SpawnBlockVisual(Logic::Block& block);
    bool TryCollectBlock(BlockView* blockView, const Logic::BlockDefinition* definition);
    Engine::Routine ShowHints();
    // A short shake of a block towards `direction` and back: it does not move that way.
    void ShakeBlock(BlockView& view, Logic::EDirection direction);
    // The hint routine of the player's turn is running (waiting or hinting).
    bool IsHinting() const;
    const std::vector<Engine::Handle<Engine::GameObject>>& BackgroundTiles() const { return _background; }
    Logic::Board* GetBoard() const { return _board; }

    void OnMoveBlockHandler(Logic::BlockMovedEvent evt);
    void OnRemoveBlockHandler(Logic::BlockRemovedEvent evt);
    void OnSpawnBlockHandler(Logic::BlockSpawnedEvent evt);
    void OnSwapBlocksHandler(Logic::BlocksSwappedEvent evt);
    void OnTransformBlockHandler(const Logic::BlockTransformedEvent& evt);
    void OnMatchBlocksHandler(Logic::BlocksMatchedEvent evt);
    void OnStateChangedHandler(Logic::AGameState* newState, Logic::AGameState* oldState);
    void OnBoardShuffledHandler(const Logic::BoardShuffledEvent& evt);

    // Cell locks (ICellLockBoard), over _gridLocks.
    void RequestLock(IAnimatedBlockView& view, const Logic::Position& position) override;
    bool HasLock(const IAnimatedBlockView& view, const Logic::Position& position) const override;
    void ReleaseLock(IAnimatedBlockView& view, const Logic::Position& position) override;
    const CellLockList& GridLocks() const { return _gridLocks; }

    // Board space of a cell.
    static Engine::Vector3 CellPosition(const Logic::Position& position);

protected:
    void OnDisable() override;

private:
    void StopHints();
    void LeaveBlockViews(BlockView* view);
    // The view leaves the board: after what it has queued, `flight` plays on an animator of its
    // own that does not hold the level, and the view goes back to the pool.
    void SendOff(BlockView* view, const std::function<void(AAnimator&)>& flight);

    Logic::Board* _board = nullptr;
    CellLockList _gridLocks;
    std::vector<Engine::Handle<Engine::GameObject>> _background;
    IGoalWidgetProvider* _hudPanel = nullptr;
    Engine::RoutineHandle m_HintCoroutine;
};

} // namespace Vantrel::Gameplay::View
