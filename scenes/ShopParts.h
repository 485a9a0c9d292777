#pragma once

// Parts the shop, daily-reward and wheel templates share, in the theme's look.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/PanelTemplates.h"
#include "scenes/Theme.h"
#include "scenes/UiNode.h"

#include <string>

namespace Vantrel::Shop
{
class ShopProductView;
}

namespace Vantrel::Scenes
{

// A shop's window (the wheel's too): its header ribbon, the close button at its corner and the
// player's coins under the header; the template adds the rest.
UiNode ShopWindow(float height, Engine::Handle<Engine::Text>& header, Engine::Handle<Engine::Button>& close,
                  Engine::Handle<Engine::Text>& coins);
// The player's coins: a coin and the balance on a dark pill.
UiNode CoinCounter(Engine::Handle<Engine::Text>& amount);
// A coin and an amount side by side (a price, a reward), centred in width.
UiNode CoinAmount(std::string name, const Theme::TextStyle& style, float width, float height,
                  Engine::Handle<Engine::Text>& amount, std::string text = {});
// A button coloured by its role whose label the code fills in.
UiNode LabelledButton(std::string name, Theme::ButtonRole role, float width, float height,
                      Engine::Handle<Engine::Text>& label);
// A light card with a soft border: a row of a list.
UiNode Card(std::string name, float width, float height);
// A small window over a dim cover with a turning sign above a text: a waiting panel.
UiNode WaitingWindow(std::string name, UiNode text);
// An orange button for a rewarded advert: the video icon, its label, and what it pays (an icon
// and "+amount") at its right end.
UiNode AdvertButton(std::string name, std::string key, std::string rewardIcon, int amount, float width);

// A list that scrolls up and down: its content stacks its children from the top. After the
// build, LinkList gives the scroll view its content.
UiNode ScrollList(std::string name, Engine::Handle<Engine::RectTransform>& content, float spacing);
void LinkList(Engine::GameObject& list, const Engine::Handle<Engine::RectTransform>& content);

// The product views: a coin pack (its picture, its title and description, the store's
// price on the buy button) and a booster (its picture with the count held, the coin price).
// Each is built hidden under parent, as the template its panel copies.
Shop::ShopProductView* BuildCoinPackView(Engine::Transform* parent, const TemplateContext& context);
Shop::ShopProductView* BuildBoosterView(Engine::Transform* parent, const TemplateContext& context);

constexpr float PRODUCT_WIDTH = 840.0f;
constexpr float PRODUCT_HEIGHT = 266.0f;

} // namespace Vantrel::Scenes
