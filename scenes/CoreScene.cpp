#include "ads/MockAdProvider.h"
#include "ads/NetworkAdsProvider.h"
#include "app/GameApp.h"
#include "audio/AudioManagerBuilder.h"
#include "economy/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/SceneManager.h"
#include "menu/MapViewsLayout.h"
#include "scenes/GameScenes.h"
#include "scenes/PanelTemplates.h"
#include "shop/SandboxPurchaseConfirmation.h"
#include "ui/UIManager.h"

namespace Vantrel::Scenes
{

namespace
{
Engine::Canvas* MakeCanvas(const char* name, int sortOrder, Engine::Transform* parent)
{
    auto* canvas = Engine::GameObject::CreateUI(name, parent)->AddComponent<Engine::Canvas>();
    canvas->SortOrder = sortOrder;
    canvas->Expand = true;
    // A landscape window shows the portrait game centred at full height.
    canvas->MaxAspect = 1080.0f / 1920.0f;
    return canvas;
}
} // namespace

// Everything lives under one root, so the run keeps and ends it as one: its panels let go of
// the managers' records before the application root (which owns them) is freed.
void BuildCoreScene(GameContent& content, const SceneOptions& options)
{
    Engine::GameObject* core = Engine::GameObject::Create("Core");
    CreateAudioManager(core->GetTransform());

    // The application root comes to life (and starts its managers) once its settings are in.
    Engine::GameObject* appObject = Engine::GameObject::Create("GameApp", core->GetTransform());
    appObject->SetActive(false);
    auto* app = appObject->AddComponent<GameApp>();
    app->Catalogue = content.Catalogue.get();
    app->Products = &content.Products;
    app->DailyRewards = &content.DailyRewards;
    app->Wheel = &content.Wheel;
    app->Links = &content.Settings;
    app->NetworkAdsProvider = appObject->AddComponent<Ads::NetworkAdsProvider>();
    app->MockProvider = appObject->AddComponent<Ads::MockAdProvider>();
    app->Clock = options.Clock;
    app->StoreOpened = options.StoreOpened;
    app->ShopSettings = options.Shop;
    app->UseNetworkAds = options.NetworkAdverts;
    app->StoreBeforeConsent = options.StoreBeforeConsent;
    appObject->SetActive(true);

    Engine::GameObject::Create("SceneManager", core->GetTransform())->AddComponent<Kestrum::SceneManager>();

    Engine::GameObject* ui = Engine::GameObject::Create("UIManager", core->GetTransform());
    auto* manager = ui->AddComponent<UIManager>();
    // The sandbox store asks the player through its dialog.
    ui->AddComponent<Shop::SandboxPurchaseConfirmation>();
    manager->SetCanvas(UICanvasType::GameplayCanvas, MakeCanvas("GameplayCanvas", 0, ui->GetTransform()));
    manager->SetCanvas(UICanvasType::MainCanvas, MakeCanvas("MainCanvas", 10, ui->GetTransform()));
    manager->SetCanvas(UICanvasType::OverlayCanvas, MakeCanvas("OverlayCanvas", 20, ui->GetTransform()));

    Engine::GameObject* templates = Engine::GameObject::CreateUI("PanelTemplates", ui->GetTransform());
    templates->SetActive(false);
    TemplateContext context;
    context.Inventory = app->Services().Records.Inventory;
    context.Boosters = &content.Boosters;
    context.Services = app->Services();
    context.Shop = context.Services.Store;
    context.Wheel = &content.Wheel;
    app->GameDataManager->CommonRegionData = BuildMapTemplates(templates->GetTransform(), context);
    for (const PanelTemplate& entry : PanelTemplates())
    {
        // Kept inactive, so that a panel made from it wakes (and plays its sound) when first shown.
        UIPanel* panel = entry.Build(templates->GetTransform(), context);
        panel->GetGameObject()->SetActive(false);
        manager->AddPanelTemplate(panel);
    }
}

} // namespace Vantrel::Scenes
