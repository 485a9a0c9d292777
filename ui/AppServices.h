#pragma once

#include "economy/ProgressReset.h"

namespace Vantrel::Ads
{
class IAdsProvider;
}

namespace Vantrel::Shop
{
class ShopManager;
}

namespace Vantrel
{

class DataManager;
class GameDataManager;
struct ProductSettings;

// The application root's long-lived managers as it hands them to the states and to the panels
// (the editor's references to them, set when the templates are built). Not owned: they outlive
// every state's use and every panel.
struct AppServices
{
    DataManager* Data = nullptr;
    GameDataManager* Catalogue = nullptr;
    PlayerRecords Records;
    const ProductSettings* Links = nullptr;
    Shop::ShopManager* Store = nullptr;
    // The advert provider in use.
    Ads::IAdsProvider* Adverts = nullptr;
};

} // namespace Vantrel
