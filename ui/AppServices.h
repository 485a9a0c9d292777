#pragma once

#include "economy/ProgressReset.h"

namespace Vantrel
{

class DataManager;
class GameDataManager;
struct ProductSettings;

// The application root's long-lived managers as the menu's panels reach them (the editor's
// references to them, set when the templates are built). Not owned: they outlive every panel.
struct AppServices
{
    DataManager* Data = nullptr;
    GameDataManager* Catalogue = nullptr;
    PlayerRecords Records;
    const ProductSettings* Links = nullptr;
};

} // namespace Vantrel
