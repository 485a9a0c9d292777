#pragma once

// TestHooks: what the browser test asks the game of the test bundle (burrowburst-test), which is
// never shipped. The test drives the game with the browser's own touch input; it only reads here
// what is on the screen and where (panels, buttons, board cells), the player's holdings, the
// moments of the start and the frames' durations. ?seed=N fixes the boards' random sequence.
//
//   Module.ccall("bb_test_query", "string", ["string"], ["state"])

#include "engine/platform/SdlHost.h"
#include "scenes/GameScenes.h"

namespace Vantrel::Web::TestHooks
{

void Prepare(Scenes::SceneOptions& options);
void BeforeFrame();
void AfterFrame(Engine::SdlHost& host);

} // namespace Vantrel::Web::TestHooks
