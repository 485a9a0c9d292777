/*
 * Turns the events of one running game into lines of JSON text. The constructor subscribes the
 * handlers, and each handler builds a record and hands it to Write, the one place that puts text
 * on the stream. Every record begins with "e", which names its kind, and mostly refers to blocks
 * by ID, so a reader can follow a block from its spawn line to its removal. The helpers at the top
 * fix how cells, null pointers and board layers look, both in event lines and in the final record.
 * The writer keeps references to the game and the stream, so both must outlive it.
 */
#include "cli/EventLogWriter.h"

#include "logic/Board.h"
#include "logic/GameStatus.h"

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// The layer is left out: column 3, row 5 becomes [3,5] whatever layer the position is on.
nlohmann::ordered_json Cell(const Position& position)
{
    return nlohmann::ordered_json::array({position.X, position.Y});
}

// A null pointer becomes a JSON null instead of a missing key, so records of one kind have the
// same keys. Both branches are wrapped because the two sides of ?: need a common type.
nlohmann::ordered_json IdOrNull(const Block* block)
{
    return block == nullptr ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(block->ID);
}

nlohmann::ordered_json NameOrNull(const BlockDefinition* definition)
{
    return definition == nullptr ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(definition->Name);
}

// Rows run from y = 0 and cells from x = 0, so result[y][x] is the cell (x, y), and the size is
// HEIGHT rows of WIDTH entries even on an empty board.
nlohmann::ordered_json LayerRows(const Board& board, ELayerID id)
{
    auto rows = nlohmann::ordered_json::array();
    const Layer& layer = board.GetLayer(id);
    for (int y = 0; y < GameplayConsts::HEIGHT; ++y)
    {
        auto row = nlohmann::ordered_json::array();
        for (int x = 0; x < GameplayConsts::WIDTH; ++x)
        {
            const Block* block = layer.GetBlock(x, y);
            // The empty cell has to be ruled out before Definition() is called on the block. A
            // block without a definition gives null too, so null in the output covers both cases.
            row.push_back(block == nullptr ? nlohmann::ordered_json(nullptr)
                                           : NameOrNull(block->Definition()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
} // namespace

// Binds to the events of this one game, whose Events must already exist. Whatever was raised
// before this point is not in the log, so the writer has to be made before the level starts if the
// log is to be complete.
EventLogWriter::EventLogWriter(GameInstance& game, std::ostream& out) : _game(game), _out(out)
{
    EventsHolder& events = *game.Events;
    // An event is logged only if it has a line here: a new handler without its binding stays
    // silent. The bindings hold this object's address, which is one reason the class cannot be
    // copied.
    _binder.Bind(events.OnSpawnBlock, this, &EventLogWriter::OnSpawnBlock);
    _binder.Bind(events.OnRemoveBlock, this, &EventLogWriter::OnRemoveBlock);
    _binder.Bind(events.OnMoveBlock, this, &EventLogWriter::OnMoveBlock);
    _binder.Bind(events.OnSwapBlocks, this, &EventLogWriter::OnSwapBlocks);
    _binder.Bind(events.OnTransformBlock, this, &EventLogWriter::OnTransformBlock);
    _binder.Bind(events.OnMatchBlocks, this, &EventLogWriter::OnMatchBlocks);
    _binder.Bind(events.OnStateChanged, this, &EventLogWriter::OnStateChanged);
    _binder.Bind(events.OnRectRemoval, this, &EventLogWriter::OnRectRemoval);
    _binder.Bind(events.OnLineRemoval, this, &EventLogWriter::OnLineRemoval);
    _binder.Bind(events.OnEndGame, this, &EventLogWriter::OnEndGame);
    _binder.Bind(events.OnBoosterUsed, this, &EventLogWriter::OnBoosterUsed);
    _binder.Bind(events.OnMovesChanged, this, &EventLogWriter::OnMovesChanged);
    _binder.Bind(events.OnScoreChanged, this, &EventLogWriter::OnScoreChanged);
    _binder.Bind(events.OnComboMultiplierChanged, this, &EventLogWriter::OnComboMultiplierChanged);
    _binder.Bind(events.OnGameStatusChanged, this, &EventLogWriter::OnGameStatusChanged);
    _binder.Bind(events.OnBoardShuffled, this, &EventLogWriter::OnBoardShuffled);
    _binder.Bind(events.OnMovesLeftBonus, this, &EventLogWriter::OnMovesLeftBonus);
}

void EventLogWriter::Write(const Json& line)
{
    // dump() without an indent puts no line breaks in its text and escapes those inside strings,
    // so one record is exactly one line. It throws on a string that is not valid UTF-8. The '\n'
    // does not flush the stream.
    _out << line.dump() << '\n';
}

// Comes from the caller, not from an event; the number is written as given.
void EventLogWriter::WriteRefused(int line)
{
    Write({{"e", "refused"}, {"line", line}});
}

// Takes the state as it is at the call, so it belongs after the last event of the run has been
// handled.
void EventLogWriter::WriteFinal()
{
    Write(FinalRecord(_game));
}

// Static, and it only reads the game, so the same record can be had without subscribing or
// writing. Ordered JSON keeps the keys as listed here, so equal states give equal text. Board and
// Status must not be null.
EventLogWriter::Json EventLogWriter::FinalRecord(const GameInstance& game)
{
    const Board& board = *game.Board;
    return {{"e", "final"},
            {"moves", game.Status->Moves()},
            {"score", game.Status->Score()},
            {"status", ToString(game.Status->CurrentStatus())},
            {"main", LayerRows(board, ELayerID::Main)},
            {"over", LayerRows(board, ELayerID::Over)},
            {"back", LayerRows(board, ELayerID::Back)}};
}

// The handlers take the events by value: the binder needs the exact signature of each event.
void EventLogWriter::OnSpawnBlock(BlockSpawnedEvent evt) // NOLINT(performance-unnecessary-value-param)
{
    const Block& block = *evt.Spawned;
    Write({{"e", "spawn"},
           {"id", block.ID},
           {"x", block.Position().X},
           {"y", block.Position().Y},
           {"layer", ToString(block.Position().Layer)},
           {"block", NameOrNull(block.Definition())}});
}

void EventLogWriter::OnRemoveBlock(BlockRemovedEvent evt)
{
    // Only the remover may be missing, which gives "by": null. The removed block is read without a
    // check, so it must still exist while the handlers run.
    Write({{"e", "remove"},
           {"id", evt.Removed->ID},
           {"by", IdOrNull(evt.RemovedBy)},
           {"trigger", ToString(evt.AbilityTrigger)},
           {"ability", ToString(evt.AbilityType)},
           {"score", evt.Score}});
}

void EventLogWriter::OnMoveBlock(BlockMovedEvent evt) // NOLINT(performance-unnecessary-value-param)
{
    // The end cell is read from the block, not from the event, so the line is right only if the
    // block's position is already updated when the event is raised.
    Write({{"e", "move"},
           {"id", evt.Block->ID},
           {"from", Cell(evt.From)},
           {"to", Cell(evt.Block->Position())}});
}

void EventLogWriter::OnSwapBlocks(BlocksSwappedEvent evt) // NOLINT(performance-unnecessary-value-param)
{
    Write({{"e", "swap"}, {"a", evt.BlockA->ID}, {"b", evt.BlockB->ID}});
}

void EventLogWriter::OnTransformBlock(const BlockTransformedEvent& evt)
{
    // Starts as an array so that a transformation with no source blocks prints []; a default Json
    // would print null.
    auto from = Json::array();
    for (const Block* block : evt.From)
    {
        from.push_back(block->ID);
    }
    // The old definition has to come from the event, because the block itself is asked for the new
    // one.
    Write({{"e", "transform"},
           {"id", evt.Transformed->ID},
           {"old", NameOrNull(evt.OldDefinition)},
           {"new", NameOrNull(evt.Transformed->Definition())},
           {"from", std::move(from)}});
}

void EventLogWriter::OnMatchBlocks(BlocksMatchedEvent evt) // NOLINT(performance-unnecessary-value-param)
{
    Write({{"e", "match"}, {"a", evt.BlockA->ID}, {"b", evt.BlockB->ID}});
}

void EventLogWriter::OnStateChanged(AGameState* newState, AGameState* oldState)
{
    // The old state may be null, written as null; the new state must exist.
    Write({{"e", "state"},
           {"new", ToString(newState->ID)},
           {"old", oldState == nullptr ? Json(nullptr) : Json(ToString(oldState->ID))}});
}

void EventLogWriter::OnRectRemoval(RectRemovalEvent evt)
{
    Write({{"e", "rect"}, {"id", evt.Source->ID}, {"radius", evt.Radius}});
}

void EventLogWriter::OnLineRemoval(LineRemovalEvent evt)
{
    // The direction is written as its number, while the other enums here go through ToString, so
    // renumbering its values changes the log.
    Write({{"e", "line"}, {"id", evt.Source->ID}, {"dir", static_cast<int>(evt.Direction)}});
}

void EventLogWriter::OnEndGame(EEndGameReason reason)
{
    Write({{"e", "end"}, {"reason", ToString(reason)}});
}

void EventLogWriter::OnBoosterUsed(EBoosterType type)
{
    Write({{"e", "booster"}, {"type", ToString(type)}});
}

void EventLogWriter::OnMovesChanged(int newValue, int oldValue)
{
    // Both values are logged, so a line can be read without the one before it: from 20 to 19 gives
    // "new":19,"old":20.
    Write({{"e", "moves"}, {"new", newValue}, {"old", oldValue}});
}

void EventLogWriter::OnMovesLeftBonus(MovesLeftBonusEvent evt)
{
    Write({{"e", "bonus"}, {"moves", evt.MovesLeft}, {"each", evt.PointsPerMove}, {"points", evt.Points}});
}

void EventLogWriter::OnScoreChanged(int newValue, int oldValue)
{
    Write({{"e", "score"}, {"new", newValue}, {"old", oldValue}});
}

void EventLogWriter::OnComboMultiplierChanged(int newValue, int oldValue)
{
    Write({{"e", "combo"}, {"new", newValue}, {"old", oldValue}});
}

void EventLogWriter::OnGameStatusChanged(EGameStatus newValue, EGameStatus oldValue)
{
    Write({{"e", "status"}, {"new", ToString(newValue)}, {"old", ToString(oldValue)}});
}

void EventLogWriter::OnBoardShuffled(const BoardShuffledEvent& evt)
{
    // The whole shuffle is one line with an entry [id, from, to] per block: block 7 going from (0,
    // 1) to (2, 3) is [7,[0,1],[2,3]].
    auto moves = Json::array();
    for (const ShuffledBlock& move : evt.Moves)
    {
        moves.push_back(Json::array({move.Moved->ID, Cell(move.From), Cell(move.To)}));
    }
    Write({{"e", "shuffle"}, {"moves", std::move(moves)}});
}

} // namespace Vantrel::Cli
