/*
 * Names three canvas kinds and turns a value into its name.
 */
#pragma once

#include <string>

namespace Vantrel
{

enum class UICanvasType : int
{
    MainCanvas = 0,
    OverlayCanvas = 1,
    GameplayCanvas = 2
};

inline std::string ToString(UICanvasType type)
{
    switch (type)
    {
    case UICanvasType::MainCanvas:
        return "MainCanvas";
    case UICanvasType::OverlayCanvas:
        return "OverlayCanvas";
    case UICanvasType::GameplayCanvas:
        return "GameplayCanvas";
    }
    // Reached by a value cast from outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

} // namespace Vantrel
