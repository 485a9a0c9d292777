#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

namespace Vantrel
{

// A fixed label: shows the localized text of its key on its object's Text, and again after
// every change of language.
class LocalizedText final : public Engine::Component
{
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}
    LocalizedText(const LocalizedText& other) : Engine::Component(other), _key(other._key) {}
    ~LocalizedText() override;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopListening();

    std::string _key;
    bool _listening = false;
};

} // namespace Vantrel
