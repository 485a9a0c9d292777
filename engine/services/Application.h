#pragma once

#include "tools/Event.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

    // The player's writable data folder ($XDG_DATA_HOME/burrowburst or ~/.local/share/burrowburst).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Shipped files above this size are refused (sounds may be longer than a content file).
    static constexpr std::size_t MAX_SHIPPED_FILE_BYTES = std::size_t{64} * 1024 * 1024;

    // Reads a shipped file's bytes by its path relative to the data folder. Absolute paths,
    // paths that climb out of the data folder (also through a symbolic link), anything but a
    // regular file and files above MAX_SHIPPED_FILE_BYTES are refused (empty answer).
    static std::optional<std::string> ReadDataFile(const std::string& relativePath);

    // Opens an http or https address in the system browser; anything else is refused.
    static bool OpenURL(const std::string& url);
    // What opens the addresses OpenURL lets through (tests record them instead); an empty
    // opener brings the system browser back.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);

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
