#pragma once

#include "view/IAnimation.h"

#include <utility>

namespace Vantrel::Gameplay::View
{

// Gives an object back to its pool (anything with Return(TObject)); instant.
template <typename TPool, typename TObject> class ReturnToPoolAnimation final : public IAnimation
{
public:
    ReturnToPoolAnimation(TPool& pool, TObject obj) : Pool(&pool), Obj(std::move(obj)) {}

    AnimProgress Update(float) override
    {
        Pool->Return(Obj);
        return {true, 0.0f};
    }

    TPool* Pool;
    TObject Obj;
};

} // namespace Vantrel::Gameplay::View
