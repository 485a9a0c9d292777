#pragma once

#include "economy/PlayerSettings.h"
#include "tools/Event.h"

namespace Vantrel
{

class DataManager;

// The two audio switches, stored as PlayerSettings under "user_settings".
class SettingsManager
{
public:
    static constexpr const char* SETTINGS_KEY = "user_settings";

    Tools::Event<> OnMusicChanged;
    Tools::Event<> OnSfxChanged;

    // Loads the settings (fresh ones when none are stored).
    explicit SettingsManager(DataManager& dataManager);

    bool GetMusic() const { return _settings.Music; }
    bool GetSfx() const { return _settings.Sfx; }
    // Stores and raises the event, also when the value is unchanged.
    void SetMusic(bool value);
    void SetSfx(bool value);
    void SaveSettings();
    // Fresh settings (both on), stored; no event.
    void DEBUG_ClearProgress();
    // Reads the settings back from the store, then raises both events.
    void Reload();

private:
    DataManager& _dataManager;
    PlayerSettings _settings;
};

} // namespace Vantrel
