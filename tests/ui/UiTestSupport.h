/*
 * Points the application's data path at the content folder of the source tree for the life of a
 * derived fixture, so that localization reads the shipped files, and restores the old path
 * afterwards.
 */
#pragma once

#include "engine/services/Application.h"
#include "framework/localization/BaseLocalizationSettings.h"
#include "framework/localization/LocalizationManager.h"

#include <filesystem>

namespace UiTestSupport
{

// The shared localization manager reading the shipped language files.
class LanguageFiles
{
protected:
    LanguageFiles() : _previousDataPath(Engine::Application::DataPath())
    {
        Engine::Application::SetDataPath(std::filesystem::path(BB_SOURCE_DIR) / "content");
        Kestrum::LocalizationManager::Instance().Initialize(&_settings);
    }
    ~LanguageFiles() { Engine::Application::SetDataPath(_previousDataPath); }

    static void UseLanguage(Kestrum::LanguageCodes code)
    {
        Kestrum::LocalizationManager::Instance().SetLanguage(code);
    }

private:
    std::filesystem::path _previousDataPath;
    // Static, so the address given to the manager outlives each fixture.
    static inline Vantrel::BaseLocalizationSettings _settings;
};

} // namespace UiTestSupport
