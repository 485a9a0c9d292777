/*
 * Keeps the registry of panel templates, the three canvases and the list of panels made from them.
 * Scene set-up fills the first two; GetPanel in the header then copies a template, records it
 * through AddInstantiated and initializes it. ReleasePanel runs the way back. The lists hold
 * handles, so a panel destroyed elsewhere leaves an entry that no longer resolves.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel
{

UIManager::UIManager()
{
    _instantiatedPanels.reserve(INITIAL_CAPACITY);
}

// A copy shares the set-up but owns no panel.
UIManager::UIManager(const UIManager& other)
    : Singleton<UIManager>(other), _panelsRegistry(other._panelsRegistry), _mainCanvas(other._mainCanvas),
      _overlayCanvas(other._overlayCanvas), _gameplayCanvas(other._gameplayCanvas)
{
    _instantiatedPanels.reserve(INITIAL_CAPACITY);
}

void UIManager::ReleasePanel(UIPanel* panel)
{
    if (!Engine::IsAlive(panel))
    {
        return;
    }
    // Uninitialize may release further panels, as UIMainMenuPanel does with its settings panel,
    // and that nested call erases from the same vector. This panel's entry is therefore looked up
    // afterwards, and the object is destroyed last.
    panel->Uninitialize();
    RemoveFromInstantiated(panel);
    Engine::GameObject::Destroy(panel->GetGameObject());
}

void UIManager::RemoveFromInstantiated(UIPanel* panel)
{
    const auto it =
        std::find_if(_instantiatedPanels.begin(), _instantiatedPanels.end(),
                     [panel](const Engine::Handle<UIPanel>& entry) { return entry.Target() == panel; });
    if (it != _instantiatedPanels.end())
    {
        _instantiatedPanels.erase(it);
    }
}

Engine::Canvas* UIManager::GetCanvas(UICanvasType type) const
{
    switch (type)
    {
    case UICanvasType::MainCanvas:
        return _mainCanvas.Get();
    case UICanvasType::OverlayCanvas:
        return _overlayCanvas.Get();
    case UICanvasType::GameplayCanvas:
        return _gameplayCanvas.Get();
    }
    return nullptr;
}

void UIManager::AddPanelTemplate(UIPanel* panelTemplate)
{
    if (panelTemplate == nullptr)
    {
        throw std::invalid_argument("UIManager::AddPanelTemplate: template is null");
    }
    // Order matters: GetPanel takes the first entry that casts to the asked type, so a later
    // template of that type is used only if the earlier one no longer resolves.
    _panelsRegistry.emplace_back(panelTemplate);
}

void UIManager::SetCanvas(UICanvasType type, Engine::Canvas* canvas)
{
    switch (type)
    {
    case UICanvasType::MainCanvas:
        _mainCanvas = canvas;
        return;
    case UICanvasType::OverlayCanvas:
        _overlayCanvas = canvas;
        return;
    case UICanvasType::GameplayCanvas:
        _gameplayCanvas = canvas;
        return;
    }
    // GetCanvas answers nullptr for such a value; here the canvas would be lost silently without
    // the throw.
    throw std::invalid_argument("UIManager::SetCanvas: unknown canvas type");
}

void UIManager::AddInstantiated(UIPanel* panel)
{
    // Panels destroyed without a release leave absent entries behind.
    std::erase_if(_instantiatedPanels, [](const Engine::Handle<UIPanel>& entry) { return !entry; });
    _instantiatedPanels.emplace_back(panel);
}

std::size_t UIManager::InstantiatedCount() const
{
    // Absent entries stay until the next AddInstantiated, so three entries with one destroyed
    // panel count as 2.
    return static_cast<std::size_t>(std::count_if(_instantiatedPanels.begin(), _instantiatedPanels.end(),
                                                  [](const Engine::Handle<UIPanel>& entry)
                                                  { return static_cast<bool>(entry); }));
}

void UIManager::LogMissingCanvas(UICanvasType type, const std::string& panelName)
{
    Engine::Log::ErrorFormat("Cannot find canvas {0} for panel of type {1}", ToString(type), panelName);
}

} // namespace Vantrel
