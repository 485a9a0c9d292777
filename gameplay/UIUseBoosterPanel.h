#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "logic/EBoosterType.h"
#include "ui/UIPanel.h"

namespace Vantrel
{

struct BoosterVisualData;

// The banner shown while a booster is armed: "Tap a block to use the booster" and its picture.
class UIUseBoosterPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    static constexpr const char* _useBoosterTextLockey = "ui_use_booster_header_key";

    UIUseBoosterPanel() = default;
    UIUseBoosterPanel(const UIUseBoosterPanel& other) = default;

    Engine::Handle<Engine::Text> UseBoosterText;
    Engine::Handle<Engine::Image> BoosterImage;
    const BoosterVisualData* VisualData = nullptr;

    void OnLocalizationChanged() override;
    void SetupBooster(Gameplay::Logic::EBoosterType boosterType);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel
