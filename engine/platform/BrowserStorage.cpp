/*
 * Mirrors the data folder into IndexedDB, with one static State shared by the C++ functions and
 * the JavaScript callbacks. Mount stores the ready callback, hooks the preference store's commits
 * and starts the load; bb_storage_loaded then records the outcome and runs the callback. From then
 * on a commit leads through Sync and StartSync to bb_storage_sync, and bb_storage_synced ends the
 * round or starts the queued one. Outside the browser build Mount calls ready directly and copying
 * does nothing.
 */
#include "engine/platform/BrowserStorage.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::BrowserStorage
{

namespace
{

struct State
{
    void (*Ready)(void*) = nullptr;
    void* Context = nullptr;
    std::string MountProblem; // the storage is unavailable for the whole run
    std::string SyncProblem;  // the last copy to IndexedDB failed
    bool Mounted = false;
    bool Syncing = false;
    // A flag and not a counter: three commits during one copy lead to one further copy, which
    // takes in all their changes.
    bool SyncAgain = false;
};

State& Get()
{
    static State state;
    return state;
}

void StartSync();

} // namespace

#ifdef __EMSCRIPTEN__

// Mounts the folder on IDBFS and fills it from IndexedDB; answers through bb_storage_loaded.
// IndexedDB may be missing, may throw on use (some private modes) or may fail to open.
// clang-format off
EM_JS(void, bb_storage_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    var done = function(error) {
        var text = error ? String(error && error.message ? error.message : error) : "";
        var bytes = lengthBytesUTF8(text) + 1;
        var buffer = _malloc(bytes);
        stringToUTF8(text, buffer, bytes);
        // The buffer is freed right after this call, so bb_storage_loaded has to copy the text,
        // which it does into a std::string.
        _bb_storage_loaded(buffer);
        _free(buffer);
    };
    try {
        // mkdir throws when the folder already exists; the empty catch lets the mount go on.
        FS.mkdir(path);
    } catch (e) {
    }
    try {
        if (typeof indexedDB === "undefined" || indexedDB === null) {
            done("this browser has no IndexedDB");
            return;
        }
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, function(error) { done(error ? (error.message || "IndexedDB cannot be read") : ""); });
    } catch (e) {
        done(e);
    }
});

// Copies the folder to IndexedDB; answers through bb_storage_synced.
EM_JS(void, bb_storage_sync, (), {
    try {
        FS.syncfs(false, function(error) { _bb_storage_synced(error ? 1 : 0); });
    } catch (e) {
        _bb_storage_synced(1);
    }
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void bb_storage_loaded(const char* problem)
{
    State& state = Get();
    // Set after a failed mount too: MountProblem alone then holds back the copying.
    state.Mounted = true;
    const std::string reason = problem != nullptr ? problem : "";
    if (!reason.empty())
    {
        state.MountProblem = "the browser keeps no data for this page (" + reason + ")";
        Log::ErrorFormat("[BrowserStorage] {0}; the game plays on without saving", state.MountProblem);
    }
    if (state.Ready != nullptr)
    {
        auto ready = state.Ready;
        // Cleared before the call, so a second answer finds no callback to run.
        state.Ready = nullptr;
        ready(state.Context);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void bb_storage_synced(int failed)
{
    State& state = Get();
    state.Syncing = false;
    // Logged once per run of failures: the text stays until a copy succeeds.
    if (failed != 0 && state.SyncProblem.empty())
    {
        state.SyncProblem = "the browser refused to store the player's data";
        Log::Error("[BrowserStorage] " + state.SyncProblem);
    }
    else if (failed == 0)
    {
        state.SyncProblem.clear();
    }
    if (state.SyncAgain)
    {
        state.SyncAgain = false;
        StartSync();
    }
}

namespace
{
void StartSync()
{
    State& state = Get();
    // Set before the call because a copy that throws answers inside it; set afterwards, the flag
    // would stay true and later Syncs would only queue.
    state.Syncing = true;
    bb_storage_sync();
}
} // namespace

void Mount(void (*ready)(void* context), void* context)
{
    State& state = Get();
    state.Ready = ready;
    state.Context = context;
    // Every commit of a store in the folder is copied to IndexedDB.
    PreferenceStore::SetWriteThrough(
        []
        {
            if (Get().Mounted && Get().MountProblem.empty())
            {
                Sync();
            }
            return Problem();
        });
    bb_storage_mount(FOLDER);
}

void Sync()
{
    State& state = Get();
    if (state.Syncing)
    {
        state.SyncAgain = true;
        return;
    }
    StartSync();
}

#else

namespace
{
void StartSync() {}
} // namespace

void Mount(void (*ready)(void* context), void* context)
{
    Get().Mounted = true;
    ready(context);
}

void Sync()
{
    StartSync();
}

#endif

const std::string& Problem()
{
    const State& state = Get();
    return state.MountProblem.empty() ? state.SyncProblem : state.MountProblem;
}

bool IsSyncing()
{
    return Get().Syncing || Get().SyncAgain;
}

} // namespace Engine::BrowserStorage
