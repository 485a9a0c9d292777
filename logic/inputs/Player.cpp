/*
 * Holds the turn inputs of one level, one default and four boosters, and routes the player's
 * gestures to the one that is current. An input that completes a move calls EndTurn, which takes
 * the move and starts the state machine on the resolution of the board. Input stays null after
 * construction until SetDefaultInput, SetInput or SetBooster chooses one.
 */
#include "logic/inputs/Player.h"

#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/states/GameStateMachine.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Gameplay::Logic
{

// Constructing an input looks up the ResolveChains state, so the game's state machine must exist
// before its player.
Player::Player(GameInstance& game) : Game(game)
{
    _defaultInput = std::make_unique<DefaultTurnInput>(game);
    _boosters.push_back(std::make_unique<BoosterHammerTurnInput>(game));
    _boosters.push_back(std::make_unique<BlockSwapTurnInput>(game));
    _boosters.push_back(std::make_unique<TransformBlockTurnInput>(
        game, EBoosterType::SpikeBomb, game.BlockDefinitionRegistry.SpikeBomb, true));
    _boosters.push_back(std::make_unique<TransformBlockTurnInput>(
        game, EBoosterType::BlockColor, game.BlockDefinitionRegistry.ColorCandy, false));
}

Player::~Player() = default;

bool Player::HasInput() const
{
    return Game.StateMachine->HasCurrentState() &&
           Game.StateMachine->CurrentStateID() == EGameStateID::PlayerInput;
}

void Player::SetDefaultInput()
{
    SetInput(_defaultInput.get());
}

// The old input is disabled before the new one is enabled. Setting the current input again
// therefore disables and re-enables it, and null leaves the player without an input.
void Player::SetInput(ATurnInput* input)
{
    if (Input != nullptr)
    {
        Input->OnDisable();
    }
    Input = input;
    if (Input != nullptr)
    {
        Input->OnEnable();
    }
}

ABoosterTurnInput* Player::GetBooster(EBoosterType type) const
{
    for (const auto& booster : _boosters)
    {
        if (booster->BoosterType == type)
        {
            return booster.get();
        }
    }
    return nullptr;
}

void Player::SetBooster(EBoosterType type)
{
    if (type == EBoosterType::None)
    {
        SetDefaultInput();
        return;
    }
    ABoosterTurnInput* booster = GetBooster(type);
    if (booster == nullptr)
    {
        // Thrown before SetInput is reached, so the current input stays in place.
        throw std::invalid_argument("No booster input for type " + std::to_string(static_cast<int>(type)));
    }
    SetInput(booster);
}

void Player::CopyFrom(const Player& other)
{
    _defaultInput->CopyFrom(*other._defaultInput);
    // Both constructors add the boosters in the same order, so equal indices hold equal types.
    for (std::size_t i = 0; i < _boosters.size(); ++i)
    {
        _boosters[i]->CopyFrom(*other._boosters[i]);
    }
    // The other player's pointer leads into its own level, so it is translated to this player's
    // counterpart: null to null, default to default, a booster by its type.
    if (other.Input == nullptr || other.Input == other._defaultInput.get())
    {
        Input = other.Input == nullptr ? nullptr : _defaultInput.get();
        return;
    }
    Input = GetBooster(static_cast<const ABoosterTurnInput*>(other.Input)->BoosterType);
}

void Player::EndTurn()
{
    // The move is taken first because the transition may run the whole cascade, including the
    // victory check, before it returns.
    Game.Status->SetMoves(Game.Status->Moves() - 1);
    Game.StateMachine->TransitionTo(EGameStateID::ResolveDropPoints);
}

void Player::Forfeit()
{
    // DefeatGameState calls this from its own entry, when the machine already reports Defeat as
    // the current ID.
    if (Game.StateMachine->CurrentStateID() != EGameStateID::Defeat)
    {
        throw std::logic_error("Forfeit is allowed only in the Defeat state");
    }
    Game.StateMachine->TransitionTo(EGameStateID::Results);
}

} // namespace Vantrel::Gameplay::Logic
