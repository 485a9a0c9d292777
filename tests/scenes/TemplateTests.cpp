// Every panel template is made as the "Core" scene makes it, and every component in it that
// links to other objects has each required link set (the editor's missing-reference check). A
// copy of each template links only to its own objects: every listed link points into the copy,
// and no field of any copied component still holds the address of an object of the template.

#include "GameTestSupport.h"
#include "economy/DailyRewardsManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "framework/IRequiredReferences.h"
#include "gameplay/UIGameplayHudPanel.h"
#include "menu/MapLevelView.h"
#include "menu/MapRegionView.h"
#include "menu/MapViewsLayout.h"
#include "scenes/PanelTemplates.h"
#include "shop/ShopManager.h"

#include <cstdint>
#include <cstring>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <typeinfo>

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

std::string TypeName(const Engine::Component& component)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

// Every object of a tree: its game objects and their components (transforms included).
std::set<const void*> ObjectsOf(const Engine::GameObject& root)
{
    std::vector<Engine::Component*> components;
    root.GetComponentsInChildren(components, true);
    std::set<const void*> objects;
    for (const Engine::Component* component : components)
    {
        objects.insert(component);
        objects.insert(component->GetGameObject());
    }
    return objects;
}

// Records where each listed link of a copy points.
class LinkTargets final : public Kestrum::ReferenceVisitor
{
public:
    std::vector<std::pair<std::string, const Engine::Object*>> Targets;
    void Link(const char* name, Kestrum::ReferenceSlot& slot, Kestrum::ReferenceNeed need) override
    {
        (void)need;
        if (const Engine::Object* target = slot.Target())
        {
            Targets.emplace_back(name, target);
        }
    }
};

// A copy's links stay inside the copy: each listed link points at one of the copy's objects, and
// no word of a copied component's fields is the address of an object of the template (a link
// left out of its component's list, or not remapped, is caught here).
void ExpectCopyLinksOnlyItself(const Engine::GameObject& original, const Engine::GameObject& copy,
                               const std::string& name)
{
    const std::set<const void*> templateObjects = ObjectsOf(original);
    const std::set<const void*> copyObjects = ObjectsOf(copy);
    std::vector<Engine::Component*> components;
    copy.GetComponentsInChildren(components, true);
    for (const Engine::Component* component : components)
    {
        const std::string where =
            name + " (copy)/" + component->GetGameObject()->Name() + " " + TypeName(*component);
        if (const auto* holder = dynamic_cast<const Kestrum::IRequiredReferences*>(component))
        {
            LinkTargets links;
            holder->VisitReferences(links);
            for (const auto& [link, target] : links.Targets)
            {
                EXPECT_TRUE(copyObjects.count(target) == 1)
                    << where << ": " << link << " points "
                    << (templateObjects.count(target) == 1 ? "into the template" : "outside the copy");
            }
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(dynamic_cast<const void*>(component));
        for (std::size_t offset = 0; offset + sizeof(std::uintptr_t) <= component->ObjectSize();
             offset += alignof(std::uintptr_t))
        {
            std::uintptr_t word = 0;
            std::memcpy(&word, bytes + offset, sizeof word);
            EXPECT_TRUE(templateObjects.count(reinterpret_cast<const void*>(word)) == 0)
                << where << ": the field at byte " << offset << " still points into the template";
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

    TemplateContext Context()
    {
        TemplateContext context;
        context.Boosters = &Content->Boosters;
        context.Services = {&Data,
                            &Catalogue,
                            {&Progress, &Inventory, &Settings, &Wallet, &DailyRewards},
                            &Content->Settings,
                            &Shop};
        context.Services.Wheel = &Content->Wheel;
        return context;
    }
};

// The template and a copy as the UI manager or a region makes one (links must follow the copy).
void ExpectEveryReferenceSet(const Engine::GameObject& object, const std::string& name,
                             Engine::Transform* copies)
{
    Engine::GameObject* copy = Engine::GameObject::Instantiate(object, copies);
    std::vector<std::string> missing;
    CollectMissing(object, name, missing);
    CollectMissing(*copy, name + " (copy)", missing);
    ExpectCopyLinksOnlyItself(object, *copy, name);
    for (const std::string& reference : missing)
    {
        ADD_FAILURE() << "missing reference " << reference;
    }
}

} // namespace

TEST(PanelTemplates, EveryTemplateIsMadeWithEveryRequiredReferenceSet)
{
    Engine::ScopedLogCapture log;
    Engine::HeadlessHost host;
    Managers managers;
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    holder->SetActive(false);
    const TemplateContext context = managers.Context();
    Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    std::set<std::string> names;
    for (const Scenes::PanelTemplate& entry : Scenes::PanelTemplates())
    {
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is listed twice";
        UIPanel* panel = entry.Build(holder->GetTransform(), context);
        ASSERT_NE(panel, nullptr) << entry.Name;
        EXPECT_EQ(panel->GetGameObject()->Name(), entry.Name);
        ExpectEveryReferenceSet(*panel->GetGameObject(), entry.Name, canvas->GetTransform());
    }
    const CommonGameRegionData map = BuildMapTemplates(holder->GetTransform(), context);
    ASSERT_TRUE(map.RegionPrefab);
    ASSERT_TRUE(map.MapLevelPrefab);
    EXPECT_NE(map.RegionPrefab->GetComponent<MapRegionView>(), nullptr);
    EXPECT_NE(map.MapLevelPrefab->GetComponent<MapLevelView>(), nullptr);
    ExpectEveryReferenceSet(*map.RegionPrefab, "RegionPiece", canvas->GetTransform());
    ExpectEveryReferenceSet(*map.MapLevelPrefab, "MapLevel", canvas->GetTransform());
}

TEST(PanelTemplates, AMissingReferenceIsReported)
{
    Engine::HeadlessHost host;
    BoosterVisualData boosters;
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Templates");
    holder->SetActive(false);
    // The display made without its inventory: its booster row cannot fill itself.
    TemplateContext context;
    context.Boosters = &boosters;
    UIPanel* hud = BuildUIGameplayHudPanel(holder->GetTransform(), context);
    std::vector<std::string> missing;
    CollectMissing(*hud->GetGameObject(), "hud", missing);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front(), "hud/Boosters: Inventory");
}
