#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/Singleton.h"
#include "tools/TypeName.h"
#include "ui/UICanvasType.h"
#include "ui/UIPanel.h"

#include <type_traits>
#include <vector>

namespace Vantrel
{

// The one place panels are obtained: at most one live panel per type, made on demand from
// the registry of templates on the asked canvas, initialized and left hidden; owned here
// until released.
class UIManager final : public Singleton<UIManager>
{
public:
    UIManager();
    UIManager(const UIManager& other);

    // The live panel of type T, or a new one made from the first fitting template under the
    // canvas of canvasType (an existing panel is returned as it is, wherever it lies).
    // nullptr, with an error logged, when no template is a T or the canvas is missing.
    template <typename T> T* GetPanel(UICanvasType canvasType)
    {
        static_assert(std::is_base_of_v<UIPanel, T>, "panels derive from UIPanel");
        if (T* existing = CheckForInstantiated<T>())
        {
            return existing;
        }
        for (const auto& entry : _panelsRegistry)
        {
            const T* panelTemplate = dynamic_cast<const T*>(entry.Get());
            if (panelTemplate == nullptr)
            {
                continue;
            }
            Engine::Canvas* canvas = GetCanvas(canvasType);
            if (canvas == nullptr)
            {
                LogMissingCanvas(canvasType, Vantrel::Tools::TypeName<T>());
                return nullptr;
            }
            T* panel = Engine::GameObject::Instantiate(*panelTemplate, canvas->GetTransform());
            AddInstantiated(panel);
            panel->Initialize();
            panel->GetGameObject()->SetActive(false);
            return panel;
        }
        Engine::Log::ErrorFormat("Cannot find panel of type {0}", Vantrel::Tools::TypeName<T>());
        return nullptr;
    }

    // The first live panel that is a T, or nullptr.
    template <typename T> T* CheckForInstantiated() const
    {
        for (const auto& entry : _instantiatedPanels)
        {
            if (auto* panel = dynamic_cast<T*>(entry.Get()))
            {
                return panel;
            }
        }
        return nullptr;
    }

    // Uninitializes and destroys a live panel; nullptr or a destroyed panel is ignored.
    void ReleasePanel(UIPanel* panel);
    void RemoveFromInstantiated(UIPanel* panel);

    // The canvas of a type; nullptr for a value outside the enumeration or a missing canvas.
    Engine::Canvas* GetCanvas(UICanvasType type) const;

    // Set-up done by the scene that owns the manager (templates are kept inactive).
    void AddPanelTemplate(UIPanel* panelTemplate);
    void SetCanvas(UICanvasType type, Engine::Canvas* canvas);

    std::size_t InstantiatedCount() const;

private:
    static constexpr std::size_t INITIAL_CAPACITY = 32;

    void AddInstantiated(UIPanel* panel);
    static void LogMissingCanvas(UICanvasType type, const std::string& panelName);

    std::vector<Engine::Handle<UIPanel>> _panelsRegistry;
    Engine::Handle<Engine::Canvas> _mainCanvas;
    Engine::Handle<Engine::Canvas> _overlayCanvas;
    Engine::Handle<Engine::Canvas> _gameplayCanvas;
    std::vector<Engine::Handle<UIPanel>> _instantiatedPanels;
};

} // namespace Vantrel
