// Every panel template is made as the "Core" scene makes it, and every component in it that
// links to other objects has each required link set (the editor's missing-reference check).

#include "GameTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "framework/IRequiredReferences.h"
#include "scenes/PanelTemplates.h"
#include "shop/ShopManager.h"
#include "ui/MapLevelView.h"
#include "ui/MapRegionView.h"

#include <gtest/gtest.h>
#include <set>

using namespace GameTests;
using namespace Vantrel;

namespace
{
// Appends to the list and never clears it, so a caller can gather the results of several objects
// in one vector.
void CollectMissing(const Engine::GameObject& object, const std::string& path,
                    std::vector<std::string>& missing)
{
    std::vector<Engine::Component*> components;
    // The true argument takes in inactive objects too, which matters because the templates are
    // built under an inactive holder.
    object.GetComponentsInChildren(components, true);
    for (const Engine::Component* component : components)
    {
        // The cast gives null for a component without required links, and such components are
        // skipped.
        if (const auto* holder = dynamic_cast<const Kestrum::IRequiredReferences*>(component))
        {
            std::vector<std::string> names;
            holder->MissingReferences(names);
            for (const std::string& name : names)
            {
                // The entry holds the caller's label, the owning object and the link, as in
                // "hud/Boosters: Inventory". Parents in between are left out.
                missing.push_back(path + "/" + component->GetGameObject()->Name() + ": " + name);
            }
        }
    }
}

// The long-lived managers the templates link to, over an in-memory store.
struct Managers
{
    // Members are constructed in declaration order, and later ones take references to earlier
    // ones: Data needs Store, Progress needs Catalogue, and Shop needs Content, Data and
    // Inventory. Reordering them would hand out references to objects not yet built.
    Engine::ManualClock Clock;
    std::unique_ptr<Scenes::GameContent> Content = Scenes::GameContent::Load(ContentFolder());
    std::unique_ptr<Engine::PreferenceStore> Store = Engine::PreferenceStore::OpenInMemory();
    DataManager Data{*Store};
    SettingsManager Settings{Data};
    GameDataManager Catalogue{*Content->Catalogue};
    GameProgressManager Progress{Catalogue};
    InventoryManager Inventory{Clock};
    WalletManager Wallet;
    DailyRewardsManager DailyRewards{Content->DailyRewards, Clock};
    Shop::ShopManager Shop{Content->Products, Data, Inventory};

    Managers()
    {
        // Each manager receives its data source before LoadData is called on it. DailyRewards
        // comes last, once the inventory and wallet it works with are initialized.
        Progress.Initialize(Data, Wallet);
        Progress.LoadData();
        Inventory.Initialize(Data);
        Inventory.LoadData();
        Wallet.Initialize(Data);
        DailyRewards.Initialize(Inventory, Wallet);
    }

    // The context is returned by value but holds pointers into this object, so Managers must
    // outlive the context and whatever is built from it.
    Scenes::TemplateContext Context()
    {
        Scenes::TemplateContext context;
        context.Inventory = &Inventory;
        context.Boosters = &Content->Boosters;
        context.Services = {&Data,
                            &Catalogue,
                            {&Progress, &Inventory, &Settings, &Wallet, &DailyRewards},
                            &Content->Settings};
        context.Shop = &Shop;
        context.Wheel = &Content->Wheel;
        return context;
    }
};

// The template and a copy as the UI manager or a region makes one (links must follow the copy).
void ExpectEveryReferenceSet(const Engine::GameObject& object, const std::string& name,
                             Engine::Transform* copies)
{
    // The copy gets a different parent from the template, so links are checked both on the
    // original and after cloning.
    Engine::GameObject* copy = Engine::GameObject::Instantiate(object, copies);
    std::vector<std::string> missing;
    CollectMissing(object, name, missing);
    // The suffix shows whether a link was already missing in the template or was lost in copying.
    CollectMissing(*copy, name + " (copy)", missing);
    for (const std::string& reference : missing)
    {
        ADD_FAILURE() << "missing reference " << reference;
    }
}

} // namespace

TEST(PanelTemplates, EveryTemplateIsMadeWithEveryRequiredReferenceSet)
{
    Engine::ScopedLogCapture log;
    // Declared before the managers, so the host is still alive when they are destroyed.
    Engine::HeadlessHost host;
    Managers managers;
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    // Children of an inactive object are inactive in the hierarchy, so the templates stay dormant
    // while the copies go under the active canvas.
    holder->SetActive(false);
    const Scenes::TemplateContext context = managers.Context();
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    std::set<std::string> names;
    for (const Scenes::PanelTemplate& entry : Scenes::PanelTemplates())
    {
        // insert() returns false in second for a name already in the set, so a duplicate is
        // reported and the loop goes on.
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is listed twice";
        UIPanel* panel = entry.Build(holder->GetTransform(), context);
        // This must stop the test, because the following lines dereference the panel.
        ASSERT_NE(panel, nullptr) << entry.Name;
        EXPECT_EQ(panel->GetGameObject()->Name(), entry.Name);
        ExpectEveryReferenceSet(*panel->GetGameObject(), entry.Name, canvas->GetTransform());
    }
    // The map pieces come from their own builder, not from the panel list, so the loop above does
    // not cover them.
    const CommonGameRegionData map = Scenes::BuildMapTemplates(holder->GetTransform(), context);
    ASSERT_TRUE(map.RegionPrefab);
    ASSERT_TRUE(map.MapLevelPrefab);
    EXPECT_NE(map.RegionPrefab->GetComponent<MapRegionView>(), nullptr);
    EXPECT_NE(map.MapLevelPrefab->GetComponent<MapLevelView>(), nullptr);
    ExpectEveryReferenceSet(*map.RegionPrefab, "RegionPiece", canvas->GetTransform());
    ExpectEveryReferenceSet(*map.MapLevelPrefab, "MapLevel", canvas->GetTransform());
}

// Proves that CollectMissing can find a gap; without this, the test above could pass simply
// because nothing was ever reported.
TEST(PanelTemplates, AMissingReferenceIsReported)
{
    Engine::HeadlessHost host;
    BoosterVisualData boosters;
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    holder->SetActive(false);
    // The display made without its inventory: its booster row cannot fill itself.
    Scenes::TemplateContext context;
    // Only the boosters are supplied, leaving the inventory link as the one expected gap.
    context.Boosters = &boosters;
    UIPanel* hud = Scenes::BuildUIGameplayHudPanel(holder->GetTransform(), context);
    std::vector<std::string> missing;
    CollectMissing(*hud->GetGameObject(), "hud", missing);
    // Exactly one entry shows that the other links are set, and stopping here keeps front() from
    // being called on an empty vector.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front(), "hud/Boosters: Inventory");
}
