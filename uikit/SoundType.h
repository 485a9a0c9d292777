#pragma once

namespace Vantrel
{

// The effect a button or a panel asks the audio manager for.
enum class SoundType : int
{
    None = 0,
    GenericClick = 1,
    PositiveClick = 2,
    NegativeClick = 3,
    PanelShow = 4,
    WinPanelShow = 5,
    LoosePanelShow = 6
};

} // namespace Vantrel
