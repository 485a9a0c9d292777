#pragma once

// BrowserStorage: the player's data folder of the browser build, kept in the browser's persistent
// storage (IndexedDB, through emscripten's IDBFS). Mount() mounts the folder and reads what
// IndexedDB holds into it before anything opens a file there; `ready` runs once that is done. A
// browser that denies the storage (private mode) still gets the folder, in memory only, and every
// flush of the store then says why it is not saved (the game tells the player once).
//
// Every commit of the preference store is written through: the folder is copied to IndexedDB
// (one copy at a time; a commit made while one runs is copied right after it). The copy finishes
// after the flush returns, so a copy that fails is the save problem of the next flush: the game
// never counts a change as saved when IndexedDB has refused it.

#include <string>

namespace Engine::BrowserStorage
{

constexpr const char* FOLDER = "/player";

// Mounts FOLDER, loads it from IndexedDB and calls ready (once, from the browser's event loop).
// Only in the browser build; elsewhere it calls ready at once with the folder unchanged.
void Mount(void (*ready)(void* context), void* context);

// Why the storage cannot keep the player's data ("" while it can).
const std::string& Problem();

// Starts copying the folder to IndexedDB (write-through), or queues one copy after the running one.
void Sync();
// Whether a copy is running or queued.
bool IsSyncing();

} // namespace Engine::BrowserStorage
