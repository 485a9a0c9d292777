#pragma once

namespace Vantrel::Gameplay::Logic
{

class GameInstance;

// Counts the pauses held by running view animations; the turn flow waits while any is held.
class PauseManager
{
public:
    explicit PauseManager(GameInstance& game) : Game(game) {}

    void PushPause() { ++_pauseCount; }
    void PopPause() { --_pauseCount; }
    bool IsPaused() const { return _pauseCount > 0; }
    int PauseCount() const { return _pauseCount; }

    GameInstance& Game;

private:
    int _pauseCount = 0;
};

} // namespace Vantrel::Gameplay::Logic
