#pragma once

#include <cstdint>

namespace Vantrel::Gameplay::View
{

// One-shot animations of a block's visual, played through its engine animator.
enum class EAnimationType : std::int32_t
{
    None = 0,
    Idle = 1,
    PossibleMove = 2
};

struct EAnimationTypeExt
{
    // Parameter names of the block visual's engine animator.
    static constexpr const char* KEY_TYPE = "Type";
    static constexpr const char* KEY_VARIANT = "Variant";
    static constexpr const char* KEY_START_TRIGGER = "StartTrigger";

    static constexpr int GetVariantCount(EAnimationType type)
    {
        switch (type)
        {
        case EAnimationType::Idle:
            return 2;
        case EAnimationType::PossibleMove:
            return 1;
        default:
            return 0;
        }
    }
};

} // namespace Vantrel::Gameplay::View
