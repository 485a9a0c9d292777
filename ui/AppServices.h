#pragma once

#include "economy/ProgressReset.h"
#include "engine/core/Handle.h"
#include "engine/services/Clock.h"

namespace Engine
{
class Component;
}

namespace Vantrel::Ads
{
class IAdsProvider;
}

namespace Vantrel::Shop
{
class IStore;
}

namespace Vantrel
{

class DataManager;
class SpinWheelData;
class GameDataManager;
class ProgressNotSavedNotice;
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
    Shop::IStore* Store = nullptr;
    // The advert provider in use.
    Ads::IAdsProvider* Adverts = nullptr;
    const SpinWheelData* Wheel = nullptr;
    // The clock the managers run on (nullptr: the system's, as it is when asked).
    const Engine::IClock* Clock = nullptr;
    // The notice that the player's progress cannot be saved now, for the screen that is up.
    ProgressNotSavedNotice* ProgressNotSaved = nullptr;
    // The object that owns these managers and may go first: listeners on the managers' events
    // are bound through it, so that letting them go never touches a freed event.
    Engine::Handle<Engine::Component> Owner = nullptr;

    const Engine::IClock& ClockInUse() const { return Clock != nullptr ? *Clock : Engine::Clock::Current(); }
};

} // namespace Vantrel
