/*
 * Connects the C++ game to its web page through small JavaScript functions: start and failure
 * notices go out to optional page callbacks, while canvas size and address parameters come in.
 */
#include "web/BrowserPage.h"

#include <cstdlib>
#include <emscripten.h>

namespace Vantrel::Web
{

namespace
{

// clang-format off
EM_JS(void, bb_page_started, (), {
    if (Module["onGameStarted"])
    {
        Module["onGameStarted"]();
    }
});

EM_JS(void, bb_page_failed, (const char* message), {
    if (Module["onGameFailed"])
    {
        Module["onGameFailed"](UTF8ToString(message));
    }
});

// Rounded to whole CSS pixels and at least 1, so a canvas without layout (width 0) still gives 1.
EM_JS(int, bb_canvas_width, (), { return Math.max(1, Math.round(Module["canvas"].clientWidth)); });
EM_JS(int, bb_canvas_height, (), { return Math.max(1, Math.round(Module["canvas"].clientHeight)); });

// Returns a heap copy that the caller must free; an absent parameter gives an empty string.
EM_JS(char*, bb_address_parameter, (const char* name), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
    var bytes = lengthBytesUTF8(value) + 1;
    var text = _malloc(bytes);
    stringToUTF8(value, text, bytes);
    return text;
});
// clang-format on

} // namespace

void PageStarted()
{
    bb_page_started();
}

void PageFailed(const std::string& message)
{
    bb_page_failed(message.c_str());
}

void CanvasSize(int& width, int& height)
{
    width = bb_canvas_width();
    height = bb_canvas_height();
}

std::string AddressParameter(const std::string& name)
{
    char* value = bb_address_parameter(name.c_str());
    // Copied before the free below, which ends the buffer's life.
    std::string text = value != nullptr ? value : "";
    std::free(value);
    return text;
}

} // namespace Vantrel::Web
