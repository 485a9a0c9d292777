#pragma once

#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/states/AGameState.h"
#include "tools/EventBinder.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace Vantrel::Cli
{

// Writes every event of a running level as one JSON object a line, in the order raised
// (the replay log format), plus the "refused" and "final" lines of a replay.
class EventLogWriter
{
public:
    EventLogWriter(Gameplay::Logic::GameInstance& game, std::ostream& out);
    EventLogWriter(const EventLogWriter&) = delete;
    EventLogWriter& operator=(const EventLogWriter&) = delete;

    using Json = nlohmann::ordered_json;

    void WriteRefused(int line);
    void WriteFinal();
    // The "final" line's record: moves, score, status and the three layers of the board.
    static Json FinalRecord(const Gameplay::Logic::GameInstance& game);

private:
    void Write(const Json& line);

    void OnSpawnBlock(Gameplay::Logic::BlockSpawnedEvent evt);
    void OnRemoveBlock(Gameplay::Logic::BlockRemovedEvent evt);
    void OnMoveBlock(Gameplay::Logic::BlockMovedEvent evt);
    void OnSwapBlocks(Gameplay::Logic::BlocksSwappedEvent evt);
    void OnTransformBlock(const Gameplay::Logic::BlockTransformedEvent& evt);
    void OnMatchBlocks(Gameplay::Logic::BlocksMatchedEvent evt);
    void OnStateChanged(Gameplay::Logic::AGameState* newState, Gameplay::Logic::AGameState* oldState);
    void OnRectRemoval(Gameplay::Logic::RectRemovalEvent evt);
    void OnLineRemoval(Gameplay::Logic::LineRemovalEvent evt);
    void OnEndGame(Gameplay::Logic::EEndGameReason reason);
    void OnBoosterUsed(Gameplay::Logic::EBoosterType type);
    void OnMovesChanged(int newValue, int oldValue);
    void OnScoreChanged(int newValue, int oldValue);
    void OnComboMultiplierChanged(int newValue, int oldValue);
    void OnGameStatusChanged(Gameplay::Logic::EGameStatus newValue, Gameplay::Logic::EGameStatus oldValue);
    void OnBoardShuffled(const Gameplay::Logic::BoardShuffledEvent& evt);
    void OnMovesLeftBonus(Gameplay::Logic::MovesLeftBonusEvent evt);

    Gameplay::Logic::GameInstance& _game;
    std::ostream& _out;
    Tools::EventBinder _binder;
};

} // namespace Vantrel::Cli
