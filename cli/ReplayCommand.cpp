/*
 * Plays a script of gestures on a level without any view and logs what happens. Run loads the
 * level and the script, then Replay creates the game, attaches the log and passes the gestures to
 * Apply one by one, updating the game after each. The seed is fixed at 0 unless given, so the same
 * script meets the same game.
 */
#include "cli/ReplayCommand.h"

#include "cli/Arguments.h"
#include "cli/ContentFolder.h"
#include "cli/EventLogWriter.h"
#include "cli/LevelLocator.h"
#include "cli/UsageError.h"
#include "logic/Board.h"
#include "logic/EventsHolder.h"
#include "logic/GameInstance.h"
#include "logic/GameStatus.h"
#include "logic/content/ContentError.h"
#include "logic/inputs/Player.h"
#include "logic/states/AGameState.h"

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// Width and height are exclusive bounds, so the last column is WIDTH - 1.
bool OnBoard(int x, int y)
{
    return x >= 0 && y >= 0 && x < GameplayConsts::WIDTH && y < GameplayConsts::HEIGHT;
}

// Gives one gesture to the level; false when it was not taken.
bool Apply(GameInstance& game, const Gesture& gesture)
{
    Player& player = *game.Player;
    if (!player.HasInput() || player.Input == nullptr)
    {
        return false;
    }
    // Handled before the board test because a booster is only armed here and its gesture needs no
    // cell.
    if (gesture.Kind == Gesture::EKind::Booster)
    {
        player.SetBooster(gesture.Booster);
        return true;
    }
    if (!OnBoard(gesture.X, gesture.Y))
    {
        return false;
    }
    const Position position(gesture.X, gesture.Y, ELayerID::Main);
    switch (gesture.Kind)
    {
    case Gesture::EKind::Swap:
        return player.Input->Match(position, gesture.Direction);
    case Gesture::EKind::Tap:
        return player.Input->Tap(position);
    case Gesture::EKind::DoubleTap:
        return player.Input->DoubleTap(position);
    // Already handled above; the case only keeps the switch complete.
    case Gesture::EKind::Booster:
        break;
    }
    return false;
}
} // namespace

int ReplayCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const
{
    const Arguments arguments = Arguments::Parse(args, {"content", "seed", "script"}, {}, 1);
    if (arguments.Positionals().empty())
    {
        throw UsageError("replay needs a LEVEL (a level id or a level file)");
    }
    const std::uint64_t seed = arguments.GetUnsigned("seed", 0);
    const std::string script = arguments.Require("script");
    try
    {
        const LevelLocator locator(ContentFolder::Resolve(arguments.Get("content")),
                                   arguments.Positionals()[0]);
        // The script is read before Replay writes anything, so a faulty one gives an error and no
        // partial log.
        const std::vector<Gesture> gestures = ReplayScript::LoadFile(script);
        Replay(locator.Level(), locator.Content().Blocks(), seed, gestures, out);
    }
    catch (const ContentException& e)
    {
        err << e.Error.ToString() << '\n';
        return 1;
    }
    return 0;
}

void ReplayCommand::Replay(const LevelFile& level, const BlockLibrary& blocks, std::uint64_t seed,
                           const std::vector<Gesture>& gestures, std::ostream& out)
{
    GameInstance game(level.LogicData, blocks.Registry(), seed);
    // Attached before the game starts, so that it can record the first events as well.
    EventLogWriter log(game, out);
    game.Start();
    game.Update();
    for (const Gesture& gesture : gestures)
    {
        if (!Apply(game, gesture))
        {
            // A refused gesture is logged with its line in the script and the replay goes on; the
            // game is updated all the same.
            log.WriteRefused(gesture.Line);
        }
        game.Update();
    }
    log.WriteFinal();
}

} // namespace Vantrel::Cli
