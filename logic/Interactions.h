#pragma once

#include "logic/Block.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Vantrel::Gameplay::Logic
{

enum class EInteractionType : std::int32_t
{
    Tap = 0,
    Swap = 1
};

struct AInteraction
{
    EInteractionType Type;

protected:
    explicit AInteraction(EInteractionType type) : Type(type) {}
};

// A special block that a double tap would set off.
struct TapInteraction final : AInteraction
{
    Block* Target;

    explicit TapInteraction(Block* target) : AInteraction(EInteractionType::Tap), Target(target) {}
    std::string ToString() const { return "[Target: " + Target->ToString() + "]"; }
};

// Two blocks whose swap makes a chain.
struct SwapInteraction final : AInteraction
{
    Block* Source;
    Block* Target;

    SwapInteraction(Block* source, Block* target)
        : AInteraction(EInteractionType::Swap), Source(source), Target(target)
    {
    }
    std::string ToString() const
    {
        return "[Source: " + Source->ToString() + ", Target: " + Target->ToString() + "]";
    }
};

// Interactions are stored by value so that rebuilding the list reuses its storage.
using AnyInteraction = std::variant<TapInteraction, SwapInteraction>;

inline const AInteraction& AsInteraction(const AnyInteraction& any)
{
    return std::visit([](const auto& interaction) -> const AInteraction& { return interaction; }, any);
}

} // namespace Vantrel::Gameplay::Logic
