#pragma once

namespace Vantrel
{

// Kinds of music; declared for the content, not read by the code.
enum class MusicType : int
{
    None = 0,
    MainMenu = 1,
    Gameplay = 10,
    Gameplay_1 = 11,
    Gameplay_2 = 12
};

} // namespace Vantrel
