#pragma once

namespace Engine::DurableSteps
{

// The points at which the player's data reaches durable storage: a preference store's flush
// committed, the sandbox store's ledger renamed into place. Each writer calls Reached right after
// the step; a crash test installs a hook that stops the process at one of them, so that every
// state a crash can leave behind is tried. No hook is installed in the game.
using Hook = void (*)(const char* step);

// Installs the hook (nullptr: none); returns the one it replaces.
Hook SetHook(Hook hook);
void Reached(const char* step);

} // namespace Engine::DurableSteps
