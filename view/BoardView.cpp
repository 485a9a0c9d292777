/*
 * Turns the logic events of one level into steps queued on the animators of its block views.
 * Initialize must come first: it stores the level, sets up the layers, binds the handlers and lays
 * the background tiles. A handler then looks up the view by block, and quietly does nothing for a
 * block without one. Views come from the pool in SpawnBlockVisual and leave through
 * LeaveBlockViews, which takes them out of BlockViews at once while their last animation may still
 * be waiting to play. The hint routine runs beside this and is restarted by state changes.
 */
#include "view/BoardView.h"

#include "engine/core/World.h"
#include "engine/services/RandomGenerator.h"
#include "logic/Board.h"
#include "logic/BoardDefinition.h"
#include "logic/Condition.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/states/AGameState.h"
#include "view/BlockView.h"
#include "view/BlockViewPool.h"
#include "view/GameInstanceView.h"
#include "view/GameplayVisualRegistry.h"
#include "view/IGoalWidget.h"
#include "view/LayerView.h"
#include "view/LinearAnimator.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace Vantrel::Gameplay::View
{

using Logic::ELayerID;

namespace
{
// How far a removed block is thrown: down by 12 units, give or take, and up to 2 to a side.
constexpr float DISCARD_DROP = 12.0f;
constexpr float DISCARD_SIDE = 2.0f;
constexpr float DISCARD_DROP_LESS = 4.0f;
constexpr float DISCARD_DROP_MORE = 5.0f;
// A thrown block reaches this depth only at the end of its flight, whereas a collected one is set
// to COLLECT_DEPTH before it starts.
constexpr float DISCARD_DEPTH = -0.1f;
// Collected blocks fly above the top row: goal i at (2 i + 3, 3).
constexpr float COLLECT_FIRST_X = 3.0f;
constexpr float COLLECT_SPACING = 2.0f;
constexpr float COLLECT_Y = 1.0f + 2.0f;
constexpr float COLLECT_DEPTH = -0.01f;
constexpr float TRANSFORM_PULSE_SCALE = 0.95f;
} // namespace

// Logic rows count downwards while y points up, hence the sign: column 3, row 2 gives (3, -2, 0).
Engine::Vector3 BoardView::CellPosition(const Logic::Position& position)
{
    return {static_cast<float>(position.X), -static_cast<float>(position.Y), 0.0f};
}

// Expects to run once per view: tiles are added to _background without clearing it, so a second
// run would lay a second set over the first.
void BoardView::Initialize(GameInstanceView& gameView, Logic::Board& board)
{
    // Stored before the rest, because SpawnBlockVisual and the handlers read these pointers
    // without a null check.
    GameView = &gameView;
    _board = &board;
    static constexpr ELayerID LAYER_IDS[] = {ELayerID::Back, ELayerID::Main, ELayerID::Over};
    for (const ELayerID id : LAYER_IDS)
    {
        // A layer that is not linked is skipped; blocks spawned for it later hang from the board's
        // own transform instead.
        if (LayerView* layer = GetLayer(id))
        {
            layer->Initialize(board.GetLayer(id));
        }
    }

    // Bound after the layers have been set up, so none of these handlers runs while a layer is
    // still taking over its blocks.
    Logic::EventsHolder& events = *board.Game.Events;
    _binder.Bind(events.OnMoveBlock, this, &BoardView::OnMoveBlockHandler);
    _binder.Bind(events.OnRemoveBlock, this, &BoardView::OnRemoveBlockHandler);
    _binder.Bind(events.OnSpawnBlock, this, &BoardView::OnSpawnBlockHandler);
    _binder.Bind(events.OnSwapBlocks, this, &BoardView::OnSwapBlocksHandler);
    _binder.Bind(events.OnTransformBlock, this, &BoardView::OnTransformBlockHandler);
    _binder.Bind(events.OnMatchBlocks, this, &BoardView::OnMatchBlocksHandler);
    _binder.Bind(events.OnStateChanged, this, &BoardView::OnStateChangedHandler);
    _binder.Bind(events.OnBoardShuffled, this, &BoardView::OnBoardShuffledHandler);

    const GameplayVisualRegistry* registry = gameView.Registry;
    Engine::Transform* background = Background.Get();
    const Logic::BoardDefinition& definition = board.Game.LevelDefinition.Board;
    for (int x = 0; x < board.Width; ++x)
    {
        for (int y = 0; y < board.Height; ++y)
        {
            const Logic::CellDefinition* cell = definition.GetCell(x, y);
            if (cell == nullptr || !Logic::ECellTypExt::HasBackground(cell->Type) || registry == nullptr)
            {
                continue;
            }
            // Tiles alternate like a chessboard: cells (0, 1) and (1, 0) have an odd sum and take
            // the alternate prefab, (0, 0) and (1, 1) the plain one. Without an alternate prefab
            // the plain one serves both.
            const Engine::GameObject* prefab = registry->TilePrefab.Get();
            if (cell->Type == Logic::ECellType::DropPoint)
            {
                // A drop point does not fall back to the plain tile: with no prefab of its own the
                // cell stays without a background.
                prefab = registry->DropPointPrefab.Get();
            }
            else if ((x + y) % 2 == 1 && registry->AlternateTilePrefab)
            {
                prefab = registry->AlternateTilePrefab.Get();
            }
            if (prefab == nullptr)
            {
                continue;
            }
            Engine::GameObject* tile = Engine::GameObject::Instantiate(*prefab, background, false);
            tile->SetActive(true);
            // This is a board space position used as a local one, so tiles lie under the blocks
            // only while Background keeps the board's origin and scale.
            tile->GetTransform()->SetLocalPosition(CellPosition({x, y, ELayerID::Back}));
            _background.emplace_back(tile);
        }
    }
}

// The id's value is the index into Layers and is not checked, so an ELayerID added beyond the
// array's three entries needs a larger array first.
LayerView* BoardView::GetLayer(ELayerID id) const
{
    return Layers[static_cast<std::size_t>(id)].Get();
}

// Searches by block ID, not by address, through the live views only. A view that is flying away is
// no longer found, which is why a block can be given a new view while its old one is still
// leaving.
BlockView* BoardView::GetBlockView(const Logic::Block* block) const
{
    if (block == nullptr)
    {
        return nullptr;
    }
    for (const auto& handle : BlockViews)
    {
        BlockView* view = handle.Get();
        // Handles may have lost their view and a view may hold no block; both are passed over
        // before the IDs are compared.
        if (view != nullptr && view->Block() != nullptr && view->Block()->ID == block->ID)
        {
            return view;
        }
    }
    return nullptr;
}

// Returns null when there is no pool or it hands out nothing. The block then exists in the logic
// without a picture, and later events for it are ignored.
BlockView* BoardView::SpawnBlockVisual(Logic::Block& block)
{
    BlockViewPool* pool = GameView->BlockViewPool.Get();
    BlockView* view = pool != nullptr ? pool->GetPooledItem() : nullptr;
    if (view == nullptr)
    {
        return nullptr;
    }
    LayerView* layer = GetLayer(block.Position().Layer);
    view->GetTransform()->SetParent(layer != nullptr ? layer->GetTransform() : GetTransform(), false);
    view->Initialize(*this, block);
    // The growth stands between a claim on the block's cell and its release. Both must name the
    // same cell, or the claim would keep later requests for that cell waiting.
    view->Animator->RequestLock(*view, block.Position())
        .Scale(*view->GetTransform(), {1.0f, 1.0f, 0.0f}, SPAWN_SETTINGS)
        .ReleaseLock(*view, block.Position());
    // From here on GetBlockView finds the view, so moves and removals of the block reach it.
    BlockViews.emplace_back(view);
    return view;
}

std::optional<Engine::Rect> BoardView::WorldBlockArea() const
{
    if (!BlockArea)
    {
        return std::nullopt;
    }
    const Engine::Vector2 a = GetTransform()->TransformPoint(BlockArea->Min());
    const Engine::Vector2 b = GetTransform()->TransformPoint(BlockArea->Max());
    // A mirrored board swaps the corners, so the low one is picked per axis: x values 0 and -10
    // give a rectangle from -10 with width 10. Two corners are enough only while the board is not
    // turned off its axes.
    const Engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return Engine::Rect{low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
}

// Ends the view's part in the board but does not return it to the pool; the caller has to queue
// that itself.
void BoardView::LeaveBlockViews(BlockView* view)
{
    view->SetClipArea(std::nullopt);
    const auto it = std::find_if(BlockViews.begin(), BlockViews.end(),
                                 [view](const Engine::Handle<BlockView>& h) { return h.Target() == view; });
    if (it != BlockViews.end())
    {
        BlockViews.erase(it);
    }
    // Raised after the erase, so a listener that searches BlockViews no longer meets this view.
    OnBlockViewLeft.Invoke(view);
}

void BoardView::SendOff(BlockView* view, const std::function<void(AAnimator&)>& flight)
{
    // What the view still has queued plays first (and holds the level); the flight itself holds
    // nothing, so that the board falls as soon as the block has left its cell.
    view->FallSteps = 0;
    AnimationManager& manager = view->Animator->Manager();
    // Held as a handle because the callback runs later, when the pool may be gone; the return is
    // then left out.
    const Engine::Handle<BlockViewPool> pool = GameView->BlockViewPool;
    view->Animator->Invoke(
        [&manager, pool, view, flight]
        {
            const std::shared_ptr<AAnimator> free = MakeAnimation<LinearAnimator>(manager, false, nullptr);
            flight(*free);
            // Queued behind the flight's own steps, so the view is not handed out again while it
            // is still in the air.
            if (BlockViewPool* into = pool.Get())
            {
                free->ReturnToPool(*into, view);
            }
        });
    // Done now, not when the flight starts: further board events must not queue steps on a view
    // that is leaving.
    LeaveBlockViews(view);
}

// Sends the view to the first victory condition that lists the definition and has a widget; later
// conditions with the same definition get nothing. True means the view has already left BlockViews
// and the caller must not animate it further; false leaves it untouched.
bool BoardView::TryCollectBlock(BlockView* blockView, const Logic::BlockDefinition* definition)
{
    if (blockView == nullptr || _hudPanel == nullptr)
    {
        return false;
    }
    const auto& conditions = _board->Game.LevelDefinition.VictoryConditions.Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
        const Logic::Condition& condition = conditions[i];
        if (std::find(condition.Definitions.begin(), condition.Definitions.end(), definition) ==
            condition.Definitions.end())
        {
            continue;
        }
        IGoalWidget* widget = _hudPanel->GetConditionWidget(condition);
        if (widget == nullptr)
        {
            continue;
        }
        // The widget hears of the block twice: here as soon as it is taken, and through OnArrived
        // once the flight has played.
        widget->OnCollected();
        // A widget that is a component may be gone when the block arrives.
        const Engine::Handle<Engine::Component> alive = dynamic_cast<Engine::Component*>(widget);
        // Noted now because an empty handle later could mean either a destroyed component or a
        // widget that never was one. The second kind is called without a check, so it must outlive
        // the flight.
        const bool component = alive.Get() != nullptr;
        // The index counts conditions without a widget too: the second goal is aimed at x = 3 + 2
        // * 1 = 5 even if the first has none.
        const Engine::Vector3 target{COLLECT_FIRST_X + COLLECT_SPACING * static_cast<float>(i), COLLECT_Y,
                                     COLLECT_DEPTH};
        Engine::Transform& transform = *blockView->GetTransform();
        const GameplayVisualRegistry* registry = GameView->Registry;
        // The flight keeps this pointer into the registry, so the registry has to stay alive until
        // the block has arrived.
        const PositionCurveProvider* curve = registry != nullptr ? &registry->CollectCurve : nullptr;
        SendOff(blockView,
                [&transform, target, curve, widget, alive, component](AAnimator& flight)
                {
                    // In front of the board from the flight's first frame on.
                    const Engine::Vector3 at = transform.LocalPosition();
                    transform.SetLocalPosition({at.x, at.y, target.z});
                    // The move takes 1.5 and the shrinking 2.0, so the block reaches the goal
                    // while still visible and vanishes there.
                    flight.Parallel()
                        .Position(transform, target, COLLECT_MOVE_SETTINGS, curve)
                        .Scale(transform, {0.0f, 0.0f, 0.0f}, COLLECT_SCALE_SETTINGS);
                    flight.Invoke(
                        [widget, alive, component]
                        {
                            if (!component || alive.Get() != nullptr)
                            {
                                widget->OnArrived();
                            }
                        });
                });
        return true;
    }
    return false;
}

// Queues a fading swing around the block's cell. Towards a neighbour at X + 1, a block at x = 2
// goes to 2.12, 1.928, 2.036 and back to 2. The neighbour only gives the direction, so it may lie
// off the board.
void BoardView::ShakeBlock(BlockView& view, Logic::EDirection direction)
{
    if (view.Block() == nullptr || !view.Animator)
    {
        return;
    }
    const Logic::Position cell = view.Block()->Position();
    const Logic::Position next = cell.Translate(direction, 1);
    const Engine::Vector3 rest = CellPosition(cell);
    const Engine::Vector3 toward = (CellPosition(next) - rest) * SHAKE_DISTANCE;
    Engine::Transform& transform = *view.GetTransform();
    view.Animator->Position(transform, rest + toward, SHAKE_SETTINGS)
        .Position(transform, rest - toward * 0.6f, SHAKE_SETTINGS)
        .Position(transform, rest + toward * 0.3f, SHAKE_SETTINGS)
        .Position(transform, rest, SHAKE_SETTINGS);
    // Raised when the shake is queued, not when it has played.
    OnBlockShaken.Invoke(&view);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardView::OnMoveBlockHandler(Logic::BlockMovedEvent evt)
{
    BlockView* view = GetBlockView(evt.Block);
    if (view == nullptr)
    {
        return;
    }
    // The logic has already moved the block, so its own position is the target and the event keeps
    // the old cell.
    const Logic::Position to = evt.Block->Position();
    // A view with steps queued or playing is still in the same fall, so its step count goes on and
    // no new delay is added.
    const bool idle = view->Animator->Count() == 0 && view->Animator->State() != EAnimationState::Running;
    if (idle)
    {
        view->FallSteps = 0;
        // Y grows downwards, so only falls are staggered: column 5 starts 0.04 late. Sideways and
        // upward moves start at once.
        if (to.Y > evt.From.Y)
        {
            view->Animator->Wait(FALL_COLUMN_STAGGER * static_cast<float>(to.X));
        }
    }
    AnimSettings step = MOVE_SETTINGS;
    // Steps 0 to 3 of a fall take 0.1, 0.08, 0.064 and 0.0512; step 4 would take about 0.041 and
    // is held at 0.045.
    step.Duration =
        std::max(FALL_FASTEST_STEP,
                 MOVE_SETTINGS.Duration * std::pow(FALL_ACCELERATION, static_cast<float>(view->FallSteps)));
    ++view->FallSteps;
    view->Animator->Position(*view->GetTransform(), CellPosition(to), step);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardView::OnRemoveBlockHandler(Logic::BlockRemovedEvent evt)
{
    BlockView* view = GetBlockView(evt.Removed);
    if (view == nullptr)
    {
        return;
    }
    // Goals come first; only a block that no goal takes is thrown away.
    if (TryCollectBlock(view, evt.Removed->Definition()))
    {
        return;
    }
    // Thrown off from where it is in board space, in front of the board.
    Engine::RandomGenerator& random = Engine::RandomGenerator::Shared();
    const Engine::Vector3 from = view->GetTransform()->LocalPosition();
    const float r1 = random.Range(-DISCARD_SIDE, DISCARD_SIDE);
    // Added to the drop of 12, this puts a block from y = -3 somewhere between y = -19 and y =
    // -10.
    const float r2 = random.Range(-DISCARD_DROP_LESS, DISCARD_DROP_MORE);
    const Engine::Vector3 target{from.x + r1, from.y - DISCARD_DROP + r2, DISCARD_DEPTH};
    const GameplayVisualRegistry* registry = GameView->Registry;
    const PositionCurveProvider* curve = registry != nullptr ? &registry->DiscardCurve : nullptr;
    Engine::Transform& transform = *view->GetTransform();
    // The throw may wait behind queued steps, but its target is already fixed from the position
    // read above.
    SendOff(view, [&transform, target, curve](AAnimator& flight)
            { flight.Position(transform, target, REMOVE_SETTINGS, curve); });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardView::OnSpawnBlockHandler(Logic::BlockSpawnedEvent evt)
{
    SpawnBlockVisual(*evt.Spawned);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardView::OnSwapBlocksHandler(Logic::BlocksSwappedEvent evt)
{
    // Relies on the logic having swapped the positions before the event: each view glides to its
    // own block's current cell.
    for (Logic::Block* block : {evt.BlockA, evt.BlockB})
    {
        if (BlockView* view = GetBlockView(block))
        {
            view->Animator->Position(*view->GetTransform(), CellPosition(block->Position()), SWAP_SETTINGS);
        }
    }
}

// Deals with the source blocks first, then with the result. After the loop no source has a view in
// BlockViews, so a result that was itself a source is spawned anew below.
void BoardView::OnTransformBlockHandler(const Logic::BlockTransformedEvent& evt)
{
    const Engine::Vector3 merged = CellPosition(evt.Transformed->Position());
    for (Logic::Block* block : evt.From)
    {
        BlockView* view = GetBlockView(block);
        if (view == nullptr || TryCollectBlock(view, block->Definition()))
        {
            continue;
        }
        Engine::Transform& transform = *view->GetTransform();
        // Played on the view's own animator and not through SendOff, so the level waits until the
        // sources have merged.
        view->Animator->Parallel()
            .Position(transform, merged, MERGE_SETTINGS)
            .Scale(transform, {0.0f, 0.0f, 0.0f}, MERGE_SETTINGS);
        view->Animator->ReturnToPool(*GameView->BlockViewPool, view);
        LeaveBlockViews(view);
    }

    BlockView* view = GetBlockView(evt.Transformed);
    if (view == nullptr)
    {
        SpawnBlockVisual(*evt.Transformed);
        return;
    }
    // The block already carries its new definition, so goals are matched against the old one,
    // which is what the player sees disappear.
    if (TryCollectBlock(view, evt.OldDefinition))
    {
        // The old view is flying to the goal, so the same block needs a second view for its new
        // look.
        SpawnBlockVisual(*evt.Transformed);
        return;
    }
    Engine::Transform& transform = *view->GetTransform();
    // The steps must run in sequence: the sprite changes at the smallest point of the pulse,
    // between shrinking to 0.95 and growing back.
    view->Animator->Linear()
        .Scale(transform, {TRANSFORM_PULSE_SCALE, TRANSFORM_PULSE_SCALE, 0.0f}, TRANSFORM_SETTINGS)
        .RefreshSprite(*view)
        .Scale(transform, {1.0f, 1.0f, 0.0f}, TRANSFORM_SETTINGS);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the board event's handler signature
void BoardView::OnMatchBlocksHandler(Logic::BlocksMatchedEvent) {}

// Any state change ends the current hint, and entering PlayerInput starts the full delay again. An
// inactive board starts no routine.
void BoardView::OnStateChangedHandler(Logic::AGameState* newState, Logic::AGameState*)
{
    StopHints();
    if (newState != nullptr && newState->ID == Logic::EGameStateID::PlayerInput && IsActiveAndEnabled())
    {
        m_HintCoroutine = StartRoutine(ShowHints());
    }
}

void BoardView::OnBoardShuffledHandler(const Logic::BoardShuffledEvent& evt)
{
    for (const Logic::ShuffledBlock& moved : evt.Moves)
    {
        if (BlockView* view = GetBlockView(moved.Moved))
        {
            // Each view has its own animator, so the glides are not queued behind one another.
            view->Animator->Position(*view->GetTransform(), CellPosition(moved.To), SHUFFLE_SETTINGS);
        }
    }
}

bool BoardView::IsHinting() const
{
    // The handle stays set when ShowHints ends by itself for lack of moves, so the world is asked
    // as well.
    return m_HintCoroutine && Engine::World::Current().IsRunning(m_HintCoroutine);
}

void BoardView::StopHints()
{
    if (m_HintCoroutine)
    {
        StopRoutine(m_HintCoroutine);
        m_HintCoroutine = {};
    }
}

void BoardView::OnDisable()
{
    AGameView::OnDisable();
    m_HintCoroutine = {}; // routines of a disabled object end with it
}

// Waits, picks one possible move at random and keeps asking its blocks to show it. The loop has no
// exit of its own: StopHints or disabling the object ends it.
Engine::Routine BoardView::ShowHints()
{
    co_await Engine::WaitForSeconds(HINT_DELAY);
    const auto& interactions = _board->PossibleInteractions;
    if (interactions.empty())
    {
        co_return;
    }
    // Copied, since the list may change while the loop runs. The range's upper end has to be
    // exclusive: three moves allow indices 0 to 2.
    const Logic::AnyInteraction hint = interactions[static_cast<std::size_t>(
        Engine::RandomGenerator::Shared().Range(0, static_cast<int>(interactions.size())))];
    while (true)
    {
        std::visit(
            [this](const auto& interaction)
            {
                using T = std::decay_t<decltype(interaction)>;
                // A tap concerns one block; every other kind of interaction must offer Source and
                // Target for the branch below to compile.
                if constexpr (std::is_same_v<T, Logic::TapInteraction>)
                {
                    if (BlockView* view = GetBlockView(interaction.Target))
                    {
                        view->SetAnimation(EAnimationType::PossibleMove, 0);
                    }
                }
                else
                {
                    for (const Logic::Block* block : {interaction.Source, interaction.Target})
                    {
                        if (BlockView* view = GetBlockView(block))
                        {
                            view->SetAnimation(EAnimationType::PossibleMove, 0);
                        }
                    }
                }
            },
            hint);
        // Gives the frame back; without it the loop would never let the game continue.
        co_await Engine::NextFrame();
    }
}

// A view that requests a cell has to release it again, or later requests for that cell stay behind
// it.
void BoardView::RequestLock(IAnimatedBlockView& view, const Logic::Position& position)
{
    _gridLocks.RequestLock(view, position);
}

bool BoardView::HasLock(const IAnimatedBlockView& view, const Logic::Position& position) const
{
    return _gridLocks.HasLock(view, position);
}

void BoardView::ReleaseLock(IAnimatedBlockView& view, const Logic::Position& position)
{
    _gridLocks.ReleaseLock(view, position);
}

} // namespace Vantrel::Gameplay::View
