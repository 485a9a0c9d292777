/*
 * Builds the two product cards that the shop panels copy: a coin pack and a booster. Both share
 * one frame, ProductCard, and differ in the picture and price nodes handed to it. While the tree
 * is described and built, the handles of its parts gather in a ProductParts, and MakeView then
 * moves them into a ShopProductView on the root. MakeView therefore has to run after Build.
 */
#include "shop/ShopProductView.h"

#include "ui/PanelParts.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

namespace
{

// The handles of one card on their way from the node tree to the view. A part that a card doesn't
// bind keeps an empty handle, as the three amount parts do for a coin pack.
struct ProductParts
{
    Engine::Handle<Engine::Text> Price;
    Engine::Handle<Engine::Text> Title;
    Engine::Handle<Engine::Text> Description;
    Engine::Handle<Engine::Text> Amount;
    Engine::Handle<Engine::GameObject> NoAmount;
    Engine::Handle<Engine::GameObject> SomeAmount;
    Engine::Handle<Engine::Image> Picture;
    Engine::Handle<Engine::Button> Buy;
};

constexpr float PRODUCT_WIDTH = 840.0f;
constexpr float PRODUCT_HEIGHT = 266.0f;
// The side of the square picture area. The text columns are measured from it, so a larger picture
// narrows both the title and the description.
constexpr float PICTURE = 176.0f;
// Wide enough for a coin and four digits with their separator ("1,200"), or a price text such as
// "$9.99", at the button's size.
constexpr float BUY_WIDTH = 312.0f;
// The price nodes are made 20 or 24 lower than this so that they fit inside the button.
constexpr float BUY_HEIGHT = 112.0f;
// The price inside the buy button, its margins taken off.
constexpr float PRICE_WIDTH = BUY_WIDTH - 40.0f;

// The card: the picture on the left; the title across the top, the description under it
// and the buy button at the lower right.
UiNode ProductCard(ProductParts& parts, UiNode picture, UiNode price)
{
    // The picture starts at 22 and is 176 wide, so it ends at 198; text starts at 220, another 22
    // further on.
    const float left = PICTURE + 44.0f;
    // 840 - 220 - 28 = 592, which leaves a margin of 28 at the right edge.
    const float titleWidth = PRODUCT_WIDTH - left - 28.0f;
    // The description shares its rows with the buy button, so the button's width comes off: 592 -
    // 312 - 20 = 260. It ends at 480, and the button begins at 840 - 26 - 312 = 502.
    const float descriptionWidth = titleWidth - BUY_WIDTH - 20.0f;
    return std::move(
        Card("Product", PRODUCT_WIDTH, PRODUCT_HEIGHT)
            .Children({
                std::move(picture.At(Anchor::Left, 22, 0)),
                Caption("Title",
                        Theme::Aligned(Theme::Sized(Theme::Heading, 50), Engine::TextAnchor::MiddleLeft),
                        titleWidth, 64)
                    .At(Anchor::TopLeft, left, -18)
                    .Bind(parts.Title),
                Caption("Description",
                        Theme::Aligned(Theme::Sized(Theme::Body, 32), Engine::TextAnchor::UpperLeft),
                        descriptionWidth, PRODUCT_HEIGHT - 106)
                    .At(Anchor::TopLeft, left, -86)
                    .Bind(parts.Description),
                UiNode("Buy")
                    .At(Anchor::BottomRight, -26, 24)
                    .Size(BUY_WIDTH, BUY_HEIGHT)
                    .Sliced(Theme::ButtonPicture(ButtonRole::Buy), Theme::Art::ButtonSlice)
                    .Clickable(ButtonRole::Buy)
                    .Bind(parts.Buy)
                    .Add(std::move(price)),
            }));
}

// Turns a built card into a template: hides the root, adds the view and hands it the handles. The
// view's product stays unset; a panel calls Initialize on each copy.
Shop::ShopProductView* MakeView(Engine::GameObject* root, const ProductParts& parts,
                                const TemplateContext& context)
{
    root->SetActive(false);
    auto* view = root->AddComponent<Shop::ShopProductView>();
    view->PriceText = parts.Price;
    view->TitleText = parts.Title;
    view->DescriptionText = parts.Description;
    view->CurrentAmountText = parts.Amount;
    view->NoAmountImage = parts.NoAmount;
    view->AmountImage = parts.SomeAmount;
    view->ItemImage = parts.Picture;
    view->PurchaseButton = parts.Buy;
    view->VisualData = context.Boosters;
    return view;
}

} // namespace

Shop::ShopProductView* BuildCoinPackView(Engine::Transform* parent, const TemplateContext& context)
{
    // Passed by reference into the node tree, so it has to live until Build is done and its
    // handles have been read.
    ProductParts parts;
    Engine::GameObject* root =
        ProductCard(parts, Picture("Pack", "", PICTURE, PICTURE).Bind(parts.Picture),
                    Caption("Price", Theme::OnButton, PRICE_WIDTH, BUY_HEIGHT - 20).Bind(parts.Price))
            .Build(parent);
    return MakeView(root, parts, context);
}

Shop::ShopProductView* BuildBoosterView(Engine::Transform* parent, const TemplateContext& context)
{
    ProductParts parts;
    // Both badges and the count sit at the same corner with the same size. OnItemInventoryChanged
    // switches one badge on and the other off, and the count is listed after them so that it is
    // drawn on top of either.
    UiNode picture = std::move(Box("Booster")
                                   .Size(PICTURE, PICTURE)
                                   .Image(Theme::Art::RoundBlue)
                                   .PassThrough()
                                   .Children({
                                       Picture("Icon", "", 130, 130).Bind(parts.Picture),
                                       Box("NoAmount")
                                           .At(Anchor::BottomRight, 10, -10)
                                           .Size(80, 80)
                                           .Image(Theme::Art::Badge, Engine::Color{0.55f, 0.5f, 0.47f, 1.0f})
                                           .PassThrough()
                                           .Bind(parts.NoAmount),
                                       Box("SomeAmount")
                                           .At(Anchor::BottomRight, 10, -10)
                                           .Size(80, 80)
                                           .Image(Theme::Art::Badge)
                                           .PassThrough()
                                           .Bind(parts.SomeAmount),
                                       Caption("Amount", Theme::Sized(Theme::Counter, 34), 80, 80, "0")
                                           .At(Anchor::BottomRight, 10, -10)
                                           .Bind(parts.Amount),
                                   }));
    // CoinAmount receives the Price handle itself instead of a Bind call, since the node it
    // returns holds more than the text that the view writes to.
    Engine::GameObject* root =
        ProductCard(parts, std::move(picture),
                    CoinAmount("Price", Theme::OnButton, PRICE_WIDTH, BUY_HEIGHT - 24, parts.Price))
            .Build(parent);
    return MakeView(root, parts, context);
}

} // namespace Vantrel
