#pragma once

// BrowserPage: what the game tells the page it runs in (web/page/index.html): that it has drawn
// its first frame (the loading bar goes), or that it cannot start (the page shows why).

#include <string>

namespace Vantrel::Web
{

void PageStarted();
void PageFailed(const std::string& message);
// The size of the game's canvas in CSS pixels, as the page lays it out.
void CanvasSize(int& width, int& height);
// The value of a parameter of the page's address (?name=value), or "" when it is absent.
std::string AddressParameter(const std::string& name);

} // namespace Vantrel::Web
