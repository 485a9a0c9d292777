/*
 * Announces its language through OnChosen when its button is clicked, and toggles a mark for the
 * current language. The click handler is added in Awake and removed in OnDestroy or the
 * destructor.
 */
#include "ui/LanguageButton.h"

#include "ui/ButtonBinding.h"

namespace Vantrel
{

LanguageButton::~LanguageButton()
{
    BindButton(false);
}

void LanguageButton::ShowCurrent(std::optional<Kestrum::LanguageCodes> current)
{
    if (Engine::GameObject* mark = SelectedMark.Get())
    {
        // An empty optional equals no language, so it hides the mark.
        mark->SetActive(current == Language);
    }
}

void LanguageButton::Awake()
{
    BindButton(true);
}

void LanguageButton::BindButton(bool bind)
{
    // OnDestroy and the destructor may both unbind; the second call stops here.
    if (_bound == bind)
    {
        return;
    }
    _bound = bind;
    BindClick(Button.Get(), this, &LanguageButton::OnClicked, bind);
}

void LanguageButton::MissingReferences(std::vector<std::string>& missing) const
{
    Kestrum::RequireReference(Button, "Button", missing);
    Kestrum::RequireReference(SelectedMark, "SelectedMark", missing);
}

void LanguageButton::OnCloned(const Engine::CloneMap& map)
{
    Button = map.Map(Button);
    SelectedMark = map.Map(SelectedMark);
}

void LanguageButton::OnDestroy()
{
    BindButton(false);
}

} // namespace Vantrel
