#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/IRequiredReferences.h"
#include "tools/Event.h"
#include "ui/ObjectEventBinder.h"
#include "ui/TemplateContext.h"
#include "ui/UIPanel.h"

namespace Vantrel::Shop
{

struct ShopProductDefinition;

// The outcome of a purchase: "Success" or "Failure", with a line saying what that means for the
// player (granted; or nothing charged and nothing granted), or "Pending" for a purchase paid
// whose grant cannot be saved yet (it will be added, at the latest at the next start). The
// reason of a failure is not shown.
class UIShopTransactionResultPanel final : public UIPanel, public Kestrum::IRequiredReferences
{
public:
    enum class ETransactionResultsPanelMode
    {
        Success = 0,
        Failure = 1,
        Pending = 2
    };

    static constexpr const char* HEADER_KEY = "ui_shop_result_header";
    // The titles "Success" and "Failure" in the player's language (these where it has none).
    static constexpr const char* SUCCESS_TITLE_KEY = "ui_shop_result_title_success";
    static constexpr const char* FAILURE_TITLE_KEY = "ui_shop_result_title_failure";
    static constexpr const char* SUCCESS_DETAIL_KEY = "ui_shop_result_success";
    static constexpr const char* FAILURE_DETAIL_KEY = "ui_shop_result_failure";
    static constexpr const char* PENDING_TITLE_KEY = "ui_shop_result_title_pending";
    static constexpr const char* PENDING_DETAIL_KEY = "ui_shop_result_pending";

    struct References
    {
        Engine::Handle<Engine::Button> CloseButton;
        Engine::Handle<Engine::Text> Text;
        Engine::Handle<Engine::Text> HeaderText;
        Engine::Handle<Engine::Text> DetailText;
        Engine::Handle<Engine::GameObject> SuccessIcon;
        Engine::Handle<Engine::GameObject> FailureIcon;
    };

    UIShopTransactionResultPanel() = default;
    // A copy starts without listeners, linked to its own parts.
    UIShopTransactionResultPanel(const UIShopTransactionResultPanel& other)
        : UIPanel(other), _refs(other._refs)
    {
    }

    Tools::Event<> OnCloseButtonClicked;

    void SetReferences(const References& references) { _refs = references; }
    const References& Refs() const { return _refs; }

    void Initialize() override;
    void Uninitialize() override;
    void OnLocalizationChanged() override;

    void SetResults(ETransactionResultsPanelMode mode, const ShopProductDefinition* prodDef);
    ETransactionResultsPanelMode Mode() const { return _mode; }
    void OnCloseClicked() { OnCloseButtonClicked.Invoke(); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    References _refs;
    ObjectEventBinder _buttons;
    ETransactionResultsPanelMode _mode = ETransactionResultsPanelMode::Success;
};

} // namespace Vantrel::Shop

namespace Vantrel
{

// Builds the panel's template under parent (UIShopTransactionResultPanelLayout.cpp).
UIPanel* BuildUIShopTransactionResultPanel(Engine::Transform* parent, const TemplateContext& context);

} // namespace Vantrel
