/*
 * Holds the program-wide settings and events, and wraps what is asked of the platform: folders,
 * shipped files, web addresses and languages. Everything adjustable lives in one State object
 * reached through Get, so a setter's value is what later calls see. Where a setter has supplied a
 * data folder, URL opener or language list, it takes the place of the default. Quitting is only a
 * request here: a flag is raised and listeners are told, and the process itself is not ended.
 */
#include "engine/services/Application.h"

#include "engine/services/Log.h"
#include "tools/RegularFile.h"
#include "tools/RelativePath.h"

#include <SDL.h>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace Engine
{

namespace
{
struct State
{
    std::filesystem::path DataPath = "content";
    std::filesystem::path PersistentDataPath;
    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool QuitRequested = false;
#if defined(__EMSCRIPTEN__) || defined(__IPHONEOS__)
    // Only the starting value; SetCanQuitItself can change it on any platform.
    bool CanQuitItself = false;
#else
    bool CanQuitItself = true;
#endif
    Application::UrlOpener OpenUrl;
    std::optional<std::vector<std::string>> Languages;
    Vantrel::Tools::Event<bool> OnPause;
    Vantrel::Tools::Event<> OnQuit;
};

State& Get()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State state;
    return state;
}

#if defined(__linux__) && !defined(__ANDROID__)
#define BB_DESKTOP_LINUX 1
#endif

// A path SDL hands out (to be freed with SDL_free); empty when it has none.
std::filesystem::path TakeSdlPath(char* path)
{
    if (path == nullptr)
    {
        return {};
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

std::filesystem::path DefaultPersistentPath()
{
#ifndef BB_DESKTOP_LINUX
    // Desktop Linux skips SDL and goes by the environment below; other platforms get there only
    // when SDL has no folder to give.
    if (std::filesystem::path preferences = TakeSdlPath(SDL_GetPrefPath(nullptr, "burrowburst"));
        !preferences.empty())
    {
        return preferences;
    }
#endif
    // A variable that is set but empty counts as unset, otherwise the result would be a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    {
        return std::filesystem::path(xdg) / "burrowburst";
    }
    if (const char* home = std::getenv("HOME"); home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "burrowburst";
    }
    return std::filesystem::temp_directory_path() / "burrowburst";
}

#ifdef BB_DESKTOP_LINUX
// Whether a program of that name is on the PATH (SDL_OpenURL reports success on Linux even when
// xdg-open cannot be started: its child only forks the opener).
bool OnPath(std::string_view program)
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (true)
    {
        const std::size_t end = rest.find(':');
        // For "/usr/bin::/bin" the folders are "/usr/bin", an empty one that is skipped, and
        // "/bin". The last has no colon after it, so end is npos and substr takes all that
        // remains. An unset PATH gives one empty folder and then false.
        const std::string_view folder = rest.substr(0, end);
        if (!folder.empty())
        {
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            if (::access(candidate.c_str(), X_OK) == 0)
            {
                return true;
            }
        }
        if (end == std::string_view::npos)
        {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
}
#endif

} // namespace

const std::filesystem::path& Application::BasePath()
{
    // SDL is asked once and the answer kept for the rest of the run, even when it is empty.
    static const std::filesystem::path base = TakeSdlPath(SDL_GetBasePath());
    return base;
}

const std::filesystem::path& Application::DataPath()
{
    return Get().DataPath;
}

void Application::SetDataPath(const std::filesystem::path& path)
{
    Get().DataPath = path;
}

const std::filesystem::path& Application::PersistentDataPath()
{
    State& state = Get();
    // Worked out at first use, so a path set beforehand keeps the default from being looked up at
    // all. Setting an empty path brings the default back at the next call.
    if (state.PersistentDataPath.empty())
    {
        state.PersistentDataPath = DefaultPersistentPath();
    }
    return state.PersistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path)
{
    Get().PersistentDataPath = path;
}

std::optional<std::string> Application::ReadDataFile(const std::string& relativePath)
{
    const std::filesystem::path relative(relativePath);
    // Judged on the path's text, before any file is touched.
    if (!Vantrel::Tools::IsContainedRelativePath(relativePath))
    {
        Log::ErrorFormat("Refused to read data file outside the data folder: {0}", relativePath);
        return std::nullopt;
    }
    Vantrel::Tools::FileText file =
        Vantrel::Tools::ReadContainedFile(DataPath(), DataPath() / relative, MAX_SHIPPED_FILE_BYTES);
    if (!file.Ok())
    {
        // A file that cannot be read gives nullopt without a log line here, so reporting it is up
        // to the caller.
        return std::nullopt;
    }
    return std::move(file.Text);
}

bool Application::OpenURL(const std::string& url)
{
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
    {
        Log::ErrorFormat("Refused to open a non-web address: {0}", url);
        return false;
    }
    if (const UrlOpener& opener = Get().OpenUrl)
    {
        return opener(url);
    }
#ifdef BB_DESKTOP_LINUX
    if (!OnPath("xdg-open"))
    {
        Log::ErrorFormat("Cannot open {0}: xdg-open is not installed", url);
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::ErrorFormat("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener)
{
    Get().OpenUrl = std::move(opener);
}

std::vector<std::string> Application::PreferredLanguages()
{
    // A list that was set wins even when it is empty; only nullopt goes back to asking the system.
    if (const auto& set = Get().Languages)
    {
        return *set;
    }
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null. When it has no list at all the loop
    // does not run and the result is empty. Only the language is kept, so "en" for both US and GB
    // appears twice.
    for (const SDL_Locale* locale = locales; locale != nullptr && locale->language != nullptr; ++locale)
    {
        languages.emplace_back(locale->language);
    }
    SDL_free(locales);
    return languages;
}

void Application::SetPreferredLanguages(std::optional<std::vector<std::string>> languages)
{
    Get().Languages = std::move(languages);
}

NetworkReachability Application::InternetReachability()
{
    return Get().Reachability;
}

void Application::SetInternetReachability(NetworkReachability reachability)
{
    Get().Reachability = reachability;
}

void Application::Quit()
{
    State& state = Get();
    if (!state.QuitRequested)
    {
        // Set before the listeners run, so one that calls Quit again does not start a second
        // round, and one that reads QuitRequested sees true.
        state.QuitRequested = true;
        state.OnQuit.Invoke();
    }
}

bool Application::CanQuitItself()
{
    return Get().CanQuitItself;
}

void Application::SetCanQuitItself(bool canQuit)
{
    Get().CanQuitItself = canQuit;
}

bool Application::QuitRequested()
{
    return Get().QuitRequested;
}

void Application::ClearQuitRequest()
{
    // Listeners stay subscribed, and the next Quit notifies them again.
    Get().QuitRequested = false;
}

Vantrel::Tools::Event<bool>& Application::OnApplicationPause()
{
    return Get().OnPause;
}

Vantrel::Tools::Event<>& Application::OnApplicationQuit()
{
    return Get().OnQuit;
}

} // namespace Engine
