#pragma once

// Parts the shop, advert, daily-reward and wheel templates share, in the theme's look.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/Theme.h"
#include "uikit/UiNode.h"

#include <string>

namespace Vantrel
{

// A shop's window (the wheel's too): its header ribbon, the close button at its corner and the
// player's coins under the header; the template adds the rest.
UiKit::UiNode ShopWindow(float height, Engine::Handle<Engine::Text>& header,
                         Engine::Handle<Engine::Button>& close, Engine::Handle<Engine::Text>& coins);
// The player's coins: a coin and the balance on a dark pill.
UiKit::UiNode CoinCounter(Engine::Handle<Engine::Text>& amount);
// A coin and an amount side by side (a price, a reward), centred in width.
UiKit::UiNode CoinAmount(std::string name, const UiKit::Theme::TextStyle& style, float width, float height,
                         Engine::Handle<Engine::Text>& amount, std::string text = {});
// A button coloured by its role whose label the code fills in.
UiKit::UiNode LabelledButton(std::string name, UiKit::Theme::ButtonRole role, float width, float height,
                             Engine::Handle<Engine::Text>& label);
// A light card with a soft border: a row of a list.
UiKit::UiNode Card(std::string name, float width, float height);
// A small window over a dim cover with a turning sign above a text: a waiting panel.
UiKit::UiNode WaitingWindow(std::string name, UiKit::UiNode text);
// An orange button for a rewarded advert: the video icon, its label, and what it pays (an icon
// and "+amount") at its right end.
UiKit::UiNode AdvertButton(std::string name, std::string key, std::string rewardIcon, int amount,
                           float width);

// A list that scrolls up and down: its content stacks its children from the top. After the
// build, LinkList gives the scroll view its content.
UiKit::UiNode ScrollList(std::string name, Engine::Handle<Engine::RectTransform>& content, float spacing);
void LinkList(Engine::GameObject& list, const Engine::Handle<Engine::RectTransform>& content);

} // namespace Vantrel
