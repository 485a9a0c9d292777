#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"

#include <vector>

namespace Vantrel
{

// A row of heart pictures, one per heart the player can hold: the first `number` are shown.
class HeartsView final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    HeartsView() = default;
    HeartsView(const HeartsView& other) = default;

    // One object per heart, in order (five for the five hearts of the inventory).
    std::vector<Engine::Handle<Engine::GameObject>> Hearts;

    // Walking from the last heart to the first, each is shown exactly when its index is below
    // number.
    void SetHearts(int number);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel
