/*
 * Restarts a play-tested level when its files change on disk. Poll, called each frame, compares
 * file stamps with the remembered ones and on a difference runs Reload, then ShowProblem. The two
 * are linked by _problem: Reload clears or fills it, ShowProblem hides or shows the overlay by it,
 * and Poll's answer is whether it is empty.
 */
#include "cli/LevelReloader.h"

#include "app/GameStateManager.h"
#include "app/GameplayGameState.h"
#include "economy/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/services/RandomGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayManager.h"
#include "logic/content/ContentError.h"
#include "logic/content/LevelFile.h"

namespace Vantrel::Cli
{

using Gameplay::Visuals::GameplayManager;

LevelReloader::LevelReloader(std::filesystem::path contentFolder, std::filesystem::path levelFile,
                             GameLevelData& level, std::uint64_t seed)
    : _folder(std::move(contentFolder)), _levelFile(std::move(levelFile)), _level(level), _seed(seed)
{
    // Stamped at the start, so the first Poll does not restart a level whose files have not
    // changed since.
    _levelStamp = StampOf(_levelFile);
    _blocksStamp = StampOf(_folder / GameData::BLOCKS_FILE);
}

LevelReloader::~LevelReloader()
{
    if (Engine::GameObject* overlay = _overlay.Get())
    {
        Engine::GameObject::Destroy(overlay);
    }
}

// The error_code keeps a missing file from throwing, since some editors remove and recreate a file
// while saving. Two stamps of a missing file are equal, so its absence counts as one change, not
// one per poll.
LevelReloader::Stamp LevelReloader::StampOf(const std::filesystem::path& file)
{
    std::error_code ec;
    Stamp stamp;
    stamp.Time = std::filesystem::last_write_time(file, ec);
    stamp.Exists = !ec;
    stamp.Size = stamp.Exists ? std::filesystem::file_size(file, ec) : 0;
    return stamp;
}

bool LevelReloader::Poll(Clock::time_point now)
{
    if (now < _nextPoll)
    {
        return false;
    }
    // Counted from now rather than from the last due time, so a long frame is not followed by a
    // burst of polls. A poll at 1000 ms makes calls before 1250 ms return at once.
    _nextPoll = now + POLL;
    const Stamp level = StampOf(_levelFile);
    const Stamp blocks = StampOf(_folder / GameData::BLOCKS_FILE);
    if (level == _levelStamp && blocks == _blocksStamp)
    {
        return false;
    }
    // Remembered before the reload, so a save that does not parse is tried once, not every 250 ms.
    _levelStamp = level;
    _blocksStamp = blocks;
    Reload();
    ShowProblem();
    return _problem.empty();
}

void LevelReloader::Reload()
{
    try
    {
        // The blocks come first because the level is read against them. Both stay in locals, so a
        // load that throws leaves the running level untouched.
        auto library = Gameplay::Logic::BlockLibrary::LoadFile(_folder / GameData::BLOCKS_FILE, _folder);
        Gameplay::Logic::LevelFile file = Gameplay::Logic::LevelFile::LoadFile(_levelFile, *library, _folder);
        if (file.LevelId != _level.LevelId())
        {
            // Caught below like a load error, so it reaches the overlay the same way.
            throw Gameplay::Logic::ContentException(
                {_levelFile.string(), "LevelId",
                 "is now '" + file.LevelId + "'; a play-test goes on with the level it started ('" +
                     _level.LevelId() + "')"});
        }
        GameplayGameState* state = GameStateManager::Instance().GetState<GameplayGameState>();
        if (state == nullptr || GameStateManager::Instance().CurrentState() != state)
        {
            _problem = "the level is not on screen: saved changes wait for it";
            return;
        }
        _problem.clear();
        // Nothing has been changed up to here. The fields are replaced inside the existing object,
        // so references to it held elsewhere stay valid.
        _level.IsUnlockedByDefault = file.IsUnlockedByDefault;
        _level.DescriptionLocKey = file.DescriptionLocKey;
        _level.LogicData = std::move(file.LogicData);
        GameplayManager& manager = GameplayManager::Instance();
        manager.SetBlockDefinitionRegistry(library->Registry());
        // Moving the unique_ptr passes on ownership but leaves the library at its address, so
        // pointers into it stay good.
        _libraries.push_back(std::move(library));
        // The same seed: the same board as the first start of the play-test.
        Engine::RandomGenerator::Shared().Seed(_seed);
        manager.Seed = _seed;
        if (manager.IsLevelRunning())
        {
            state->StartGame();
        }
        else
        {
            state->OnRestartRequested();
        }
    }
    catch (const Gameplay::Logic::ContentException& e)
    {
        _problem = e.Error.ToString();
    }
}

// The overlay is built at the first problem and afterwards only switched on and off; it is built
// again if its handle has become empty.
void LevelReloader::ShowProblem()
{
    if (_problem.empty())
    {
        if (Engine::GameObject* overlay = _overlay.Get())
        {
            overlay->SetActive(false);
        }
        return;
    }
    if (_overlay.Get() == nullptr)
    {
        Engine::GameObject* overlay = Engine::GameObject::CreateUI("HotReloadProblem");
        auto* canvas = overlay->AddComponent<Engine::Canvas>();
        canvas->SortOrder = 1000;
        canvas->Expand = true;
        Engine::GameObject* label = Engine::GameObject::CreateUI("Problem", overlay->GetTransform());
        label->GetRectTransform()->Stretch(20, 20, 20, 20);
        auto* text = label->AddComponent<Engine::Text>();
        text->Alignment = Engine::TextAnchor::UpperLeft;
        text->SetFontSize(28);
        text->Tint = Engine::Color::FromHex(0xFFE0E0);
        text->ShadowColor = Engine::Color::Black();
        _overlay = overlay;
        _text = text;
    }
    _overlay.Get()->SetActive(true);
    _text.Get()->SetText("This save cannot be played:\n" + _problem);
}

} // namespace Vantrel::Cli
