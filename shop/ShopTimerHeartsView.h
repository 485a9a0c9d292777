#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/IRequiredReferences.h"

#include <vector>

namespace Vantrel::Shop
{

// The heart shop's row of hearts: slot i shows a full heart while i < the hearts held, an empty
// one otherwise.
class ShopTimerHeartsView final : public Engine::Component, public Kestrum::IRequiredReferences
{
public:
    std::vector<Engine::Handle<Engine::GameObject>> Hearts;
    std::vector<Engine::Handle<Engine::GameObject>> GrayHearts;

    void SetHearts(int number);

    void ForEachReference(Kestrum::ReferenceFields& field) override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vantrel::Shop
