#include "app/GameApp.h"

#include "audio/AudioManager.h"
#include "economy/GameData.h"
#include "engine/services/Application.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/localization/LocalizationManager.h"

#include <stdexcept>

namespace Vantrel
{

BaseLocalizationSettings GameApp::_localizationSettings;

// A copy carries the settings only; it starts nothing of its own.
GameApp::GameApp(const GameApp& other)
    : Singleton<GameApp>(other), Catalogue(other.Catalogue), Clock(other.Clock)
{
}

GameApp::~GameApp()
{
    if (_started)
    {
        Engine::Application::OnApplicationPause().RemoveListener(this, &GameApp::OnApplicationPause);
    }
}

void GameApp::OnInstanceAwake()
{
    if (Catalogue == nullptr)
    {
        throw std::logic_error("GameApp needs the level catalogue before it starts");
    }
    const Engine::IClock& clock = Clock != nullptr ? *Clock : Engine::Clock::Current();
    _store = Engine::PreferenceStore::Open(
        Engine::Application::PersistentDataPath() / Engine::PreferenceStore::FILE_NAME, clock);

    DataManager = std::make_unique<Vantrel::DataManager>(*_store);
    DataManager->Initialize();
    DataManager->LoadPlayerData();

    SettingsManager = std::make_unique<Vantrel::SettingsManager>(*DataManager);

    GameDataManager = std::make_unique<Vantrel::GameDataManager>(*Catalogue);
    EconomyManager = std::make_unique<WalletManager>();
    ProgressManager = std::make_unique<GameProgressManager>(*GameDataManager);
    ProgressManager->Initialize(*DataManager, *EconomyManager);
    ProgressManager->LoadData();

    InventoryManager = std::make_unique<Vantrel::InventoryManager>(clock);
    InventoryManager->Initialize(*DataManager);
    InventoryManager->LoadData();

    Kestrum::LocalizationManager& localization = Kestrum::LocalizationManager::Instance();
    localization.Initialize(&_localizationSettings);
    const auto language = Kestrum::LocalizationHelper::ToLanguageCode(
        DataManager->GetStringData(Vantrel::DataManager::USER_LANGUAGE));
    localization.SetLanguage(language.value_or(Kestrum::LanguageCodes::en_us));

    EconomyManager->Initialize(*DataManager);

    // The audio manager of the same scene follows the settings' switches.
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->SetSettingsManager(SettingsManager.get());
    }

    Engine::Application::OnApplicationPause().AddListener(this, &GameApp::OnApplicationPause);
    _started = true;
}

void GameApp::Update(float deltaTime)
{
    if (_started && !_paused)
    {
        InventoryManager->Update(deltaTime);
    }
}

void GameApp::OnApplicationPause(bool paused)
{
    if (!_started || paused == _paused)
    {
        return;
    }
    _paused = paused;
    InventoryManager->OnApplicationPause(paused);
}

void GameApp::OnDestroy()
{
    if (!_started)
    {
        return;
    }
    Engine::Application::OnApplicationPause().RemoveListener(this, &GameApp::OnApplicationPause);
    if (AudioManager* audio = AudioManager::Instance())
    {
        audio->SetSettingsManager(nullptr);
    }
    InventoryManager->OnDestroy();
    _store->Flush();
    _started = false;
}

} // namespace Vantrel
