#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "logic/EBoosterType.h"
#include "tools/Event.h"

namespace Vantrel
{

class InventoryItem;
struct BoosterVisualData;

// One booster button of the heads-up display: its picture and how many are held ("x3"), or the
// locked look when none is left. A press asks for the booster, also when none is held. While its
// booster is armed it shows the armed look instead (the picture on a lit disc with a mark that
// a press puts it back), whatever is left of it.
class GameplayBoosterElement final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    GameplayBoosterElement() = default;
    // A copy starts without listeners and without an item.
    GameplayBoosterElement(const GameplayBoosterElement& other);
    ~GameplayBoosterElement() override;

    Tools::Event<InventoryItem*> OnBoosterRequest;

    Engine::Handle<Engine::Image> BoosterImage;
    Engine::Handle<Engine::GameObject> TextPatchGo;
    Engine::Handle<Engine::GameObject> LockedPatchGo;
    Engine::Handle<Engine::GameObject> LockedBackground;
    Engine::Handle<Engine::GameObject> ArmedPatchGo;
    Engine::Handle<Engine::GameObject> ArmedBackground;
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::Text> AmountText;
    Gameplay::Logic::EBoosterType BoosterType = Gameplay::Logic::EBoosterType::None;
    // The pictures (a data asset; not owned).
    const BoosterVisualData* VisualData = nullptr;

    void Setup(Gameplay::Logic::EBoosterType boosterType);
    // The item must outlive the button (the inventory keeps its items for the whole run).
    void Initialize(InventoryItem& item);
    void SetVisualsToAmount();
    void SetVisualsToNoAmount();
    void OnAmountChanged();
    void SetArmed(bool armed);
    bool IsArmed() const { return _armed; }
    void OnHandleButtonClck();

    InventoryItem* Item() const { return _item; }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetIcon();
    void Unbind();
    // The look of the amount held (or of the armed booster).
    void ShowState();

    InventoryItem* _item = nullptr;
    bool _buttonBound = false;
    bool _armed = false;
};

} // namespace Vantrel
