#include "engine/services/Application.h"

#include "engine/services/Log.h"
#include "tools/RegularFile.h"
#include "tools/RelativePath.h"

#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <SDL.h>
#endif
#include <sys/types.h>
#include <sys/wait.h>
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
    bool CanQuitItself = false;
#else
    bool CanQuitItself = true;
#endif
    Application::UrlOpener OpenUrl;
    Vantrel::Tools::Event<bool> OnPause;
    Vantrel::Tools::Event<> OnQuit;
};

State& Get()
{
    static State state;
    return state;
}

std::filesystem::path DefaultPersistentPath()
{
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

} // namespace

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
    if (!Vantrel::Tools::IsContainedRelativePath(relativePath))
    {
        Log::ErrorFormat("Refused to read data file outside the data folder: {0}", relativePath);
        return std::nullopt;
    }
    Vantrel::Tools::FileText file =
        Vantrel::Tools::ReadContainedFile(DataPath(), DataPath() / relative, MAX_SHIPPED_FILE_BYTES);
    if (!file.Ok())
    {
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
#ifdef __EMSCRIPTEN__
    // The page opens it in a new tab.
    return SDL_OpenURL(url.c_str()) == 0;
#else
    // No shell: the address is passed as one argument. The grandchild runs the opener so
    // that nothing is left to reap.
    const pid_t pid = fork();
    if (pid < 0)
    {
        return false;
    }
    if (pid == 0)
    {
        if (fork() == 0)
        {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
#endif
}

void Application::SetUrlOpener(UrlOpener opener)
{
    Get().OpenUrl = std::move(opener);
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
