#pragma once

#include "tools/Event.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Application services: quit, open a web page, reachability, the read-only data folder
// and the player's writable data folder, pause and resume notifications.
class Application
{
public:
    // The read-only folder of shipped files (the content folder).
    static const std::filesystem::path& DataPath();
    static void SetDataPath(const std::filesystem::path& path);
    // The folder the program was started from (SDL_GetBasePath): the executable's folder on a
    // desktop, the bundle's resources on iOS; empty where the package has no folder (Android,
    // whose assets are read by relative names).
    static const std::filesystem::path& BasePath();

    // The player's writable data folder: on desktop Linux $XDG_DATA_HOME/burrowburst (or
    // ~/.local/share/burrowburst, where players' data has always been), elsewhere the folder SDL
    // gives the application (SDL_GetPrefPath).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Shipped files above this size are refused (sounds may be longer than a content file).
    static constexpr std::size_t MAX_SHIPPED_FILE_BYTES = std::size_t{64} * 1024 * 1024;

    // Reads a shipped file's bytes by its path relative to the data folder. Absolute paths,
    // paths that climb out of the data folder (also through a symbolic link), anything but a
    // regular file and files above MAX_SHIPPED_FILE_BYTES are refused (empty answer).
    static std::optional<std::string> ReadDataFile(const std::string& relativePath);

    // Opens an http or https address in the system browser (SDL_OpenURL); anything else is
    // refused. False when no browser could be asked (on desktop Linux: xdg-open is missing), so
    // that the caller can show the address instead.
    static bool OpenURL(const std::string& url);
    // What opens the addresses OpenURL lets through (tests record them instead); an empty
    // opener brings the system browser back.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

    // The user's languages, most preferred first, as ISO 639 codes ("de", "en"): the system's
    // (SDL_GetPreferredLocales) unless set (tests; nullopt goes back to the system's).
    static std::vector<std::string> PreferredLanguages();
    static void SetPreferredLanguages(std::optional<std::vector<std::string>> languages);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static void Quit();
    // False where the platform does not let an application close itself (a browser page, iOS):
    // there Quit is only a request nobody acts on.
    static bool CanQuitItself();
    // Tests play either kind of platform.
    static void SetCanQuitItself(bool canQuit);
    static bool QuitRequested();
    // A new run of the application in the same process (a host made anew) starts without the
    // request of an earlier one.
    static void ClearQuitRequest();

    // Raised with true when the application is paused (sent to the background or closing),
    // false when it resumes.
    static Vantrel::Tools::Event<bool>& OnApplicationPause();
    static Vantrel::Tools::Event<>& OnApplicationQuit();
};

} // namespace Engine
