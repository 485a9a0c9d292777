/*
 * Keeps the audio switches in memory and in step with the store. Each setter changes the field,
 * stores the record and only then raises its event, so a listener that asks for the switch gets
 * the new value.
 */
#include "economy/SettingsManager.h"

#include "economy/DataManager.h"

namespace Vantrel
{

SettingsManager::SettingsManager(DataManager& dataManager)
    : _dataManager(dataManager), _settings(dataManager.LoadRecord<PlayerSettings>(SETTINGS_KEY))
{
}

void SettingsManager::SetMusic(bool value)
{
    _settings.Music = value;
    SaveSettings();
    OnMusicChanged.Invoke();
}

void SettingsManager::SetSfx(bool value)
{
    _settings.Sfx = value;
    SaveSettings();
    OnSfxChanged.Invoke();
}

void SettingsManager::SaveSettings()
{
    _dataManager.StoreRecord(SETTINGS_KEY, _settings);
}

void SettingsManager::Reload()
{
    _settings = _dataManager.LoadRecord<PlayerSettings>(SETTINGS_KEY);
    // Both events are raised without comparing old and new values.
    OnMusicChanged.Invoke();
    OnSfxChanged.Invoke();
}

void SettingsManager::DEBUG_ClearProgress()
{
    _settings = PlayerSettings();
    SaveSettings();
}

} // namespace Vantrel
