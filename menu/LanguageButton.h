#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "framework/IRequiredReferences.h"
#include "framework/localization/LanguageCodes.h"
#include "tools/Event.h"

#include <optional>

namespace Vantrel
{

// A button of the settings that picks one language; its mark shows while that language is
// the current one.
class LanguageButton final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    LanguageButton() = default;
    // A copy starts without listeners, linked to its own parts.
    LanguageButton(const LanguageButton& other)
        : Engine::Component(other), Language(other.Language), Button(other.Button),
          SelectedMark(other.SelectedMark)
    {
    }
    ~LanguageButton() override;

    Kestrum::LanguageCodes Language = Kestrum::LanguageCodes::en_us;
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::GameObject> SelectedMark;

    Tools::Event<Kestrum::LanguageCodes> OnChosen;

    void ShowCurrent(std::optional<Kestrum::LanguageCodes> current);
    void OnClicked() { OnChosen.Invoke(Language); }

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    void BindButton(bool bind);

    bool _bound = false;
};

} // namespace Vantrel
