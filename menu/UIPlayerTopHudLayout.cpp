/*
 * Builds the template of the top bar: a coin window at the top left and a hearts window at the top
 * right. The row of hearts is made first, in a loop over HEARTS_MAX, and then moved into the tree.
 * Once Build has created the objects, the row gets a HeartsView that knows the full hearts, and
 * the root gets the panel with its managers and references.
 */
#include "menu/UIPlayerTopHud.h"

#include "economy/InventoryData.h"
#include "ui/TemplateContext.h"
#include "uikit/UiParts.h"

namespace Vantrel
{

using namespace UiKit;

using Theme::ButtonRole;

UIPanel* BuildUIPlayerTopHud(Engine::Transform* parent, const TemplateContext& context)
{
    UIPlayerTopHud::References refs;
    // One handle per full heart; HEARTS_MAX sets the array size and the number of pictures
    // together.
    Engine::Handle<Engine::GameObject> hearts[InventoryData::HEARTS_MAX];
    Engine::Handle<Engine::GameObject> heartsRow;
    // The width of 330 does not follow HEARTS_MAX: five pictures of 62 with four gaps of 4 take
    // 326, so a sixth heart would need a wider row.
    UiNode heartRow = std::move(Box("Hearts").At(Anchor::Left, 34, 22).Size(330, 70).Row(4).Bind(heartsRow));
    for (int i = 0; i < InventoryData::HEARTS_MAX; ++i)
    {
        // The full heart is a child of the empty one and has the same size, so switching off the
        // full one leaves the empty one in view. Only the full heart is bound.
        heartRow.Add(std::move(Picture("Empty" + std::to_string(i + 1), Theme::Art::HeartEmpty, 62, 62)
                                   .Children({Picture("Heart", Theme::Art::Heart, 62, 62).Bind(hearts[i])})));
    }
    Engine::GameObject* root =
        Screen("UIPlayerTopHud")
            .PassThrough()
            .Children({
                Window("Coins", 440, 150)
                    .At(Anchor::TopLeft, 30, -30)
                    .PassThrough()
                    .Children({
                        Picture("Coin", Theme::Art::Coin, 120, 120).At(Anchor::Left, -14, 0),
                        Caption("Amount",
                                Theme::TextStyle{Theme::BoldFont, 54, Theme::TextOnCream, false,
                                                 Engine::TextAnchor::MiddleLeft, false},
                                230, 80, "0")
                            .At(Anchor::Left, 116, 0)
                            .Bind(refs.CoinAmountText),
                        IconButton("AddCoins", ButtonRole::Positive, Theme::Art::Plus, 100)
                            .At(Anchor::Right, 18, 0)
                            .Bind(refs.CoinAddButton),
                    }),
                Window("HeartsBox", 500, 150)
                    .At(Anchor::TopRight, -30, -30)
                    .PassThrough()
                    .Children({
                        std::move(heartRow),
                        Caption("NextHeart", Theme::Sized(Theme::CounterOnCream, 32), 440, 40)
                            .At(Anchor::Left, 34, -34)
                            .Bind(refs.HeartsTimerText),
                        IconButton("AddHearts", ButtonRole::Positive, Theme::Art::Plus, 100)
                            .At(Anchor::Right, 18, 0)
                            .Bind(refs.HeartsAddButton),
                    }),
            })
            .Build(parent);
    // Possible only after Build, which makes the object behind heartsRow. The hearts are added in
    // the order of the loop, so index 0 is the picture inside Empty1.
    auto* heartsView = heartsRow->AddComponent<HeartsView>();
    for (const auto& heart : hearts)
    {
        heartsView->Hearts.emplace_back(heart);
    }
    refs.Hearts = heartsView;
    auto* panel = root->AddComponent<UIPlayerTopHud>();
    panel->SetManagers(context.Services.Records.Wallet, context.Services.Records.Inventory);
    panel->SetReferences(refs);
    return panel;
}

} // namespace Vantrel
