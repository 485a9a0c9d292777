// Every panel template is made as the "Core" scene makes it, and every component in it that
// links to other objects has each required link set (the editor's missing-reference check).

#include "GameTestSupport.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "framework/IRequiredReferences.h"
#include "scenes/PanelTemplates.h"
#include "shop/ShopManager.h"

#include <gtest/gtest.h>
#include <set>

using namespace GameTests;
using namespace Vantrel;

namespace
{
void CollectMissing(const Engine::GameObject& object, const std::string& path,
                    std::vector<std::string>& missing)
{
    std::vector<Engine::Component*> components;
    object.GetComponentsInChildren(components, true);
    for (const Engine::Component* component : components)
    {
        if (const auto* holder = dynamic_cast<const Kestrum::IRequiredReferences*>(component))
        {
            std::vector<std::string> names;
            holder->MissingReferences(names);
            for (const std::string& name : names)
            {
                missing.push_back(path + "/" + component->GetGameObject()->Name() + ": " + name);
            }
        }
    }
}

} // namespace

TEST(PanelTemplates, EveryTemplateIsMadeWithEveryRequiredReferenceSet)
{
    Engine::ScopedLogCapture log;
    Engine::HeadlessHost host;
    Engine::ManualClock clock;
    InventoryManager inventory(clock);
    BoosterVisualData boosters;
    WalletManager wallet;
    auto store = Engine::PreferenceStore::OpenInMemory();
    DataManager data(*store);
    const Shop::ShopProductsData products;
    Shop::ShopManager shop(products, data, inventory);
    const DailyRewardsData rewards;
    DailyRewardsManager daily(rewards, clock);
    SpinWheelData wheel;
    wheel.Slices = {{SpinWheelRewardType::Hammer, 0}, {SpinWheelRewardType::Coins, 500}};
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    holder->SetActive(false);
    const Scenes::TemplateContext context{&inventory, &boosters, &wallet, &shop, &daily, &wheel};
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    std::set<std::string> names;
    for (const Scenes::PanelTemplate& entry : Scenes::PanelTemplates())
    {
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is listed twice";
        UIPanel* panel = entry.Build(holder->GetTransform(), context);
        ASSERT_NE(panel, nullptr) << entry.Name;
        EXPECT_EQ(panel->GetGameObject()->Name(), entry.Name);
        // The template, and a copy as the UI manager makes one (links must follow the copy).
        Engine::GameObject* copy =
            Engine::GameObject::Instantiate(*panel->GetGameObject(), canvas->GetTransform());
        std::vector<std::string> missing;
        CollectMissing(*panel->GetGameObject(), entry.Name, missing);
        CollectMissing(*copy, std::string(entry.Name) + " (copy)", missing);
        for (const std::string& reference : missing)
        {
            ADD_FAILURE() << "missing reference " << reference;
        }
    }
}

TEST(PanelTemplates, AMissingReferenceIsReported)
{
    Engine::HeadlessHost host;
    InventoryManager inventory;
    BoosterVisualData boosters;
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    holder->SetActive(false);
    // The display made without its inventory: its booster row cannot fill itself.
    UIPanel* hud = Scenes::BuildUIGameplayHudPanel(holder->GetTransform(), {nullptr, &boosters});
    std::vector<std::string> missing;
    CollectMissing(*hud->GetGameObject(), "hud", missing);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front(), "hud/Boosters: Inventory");
}
