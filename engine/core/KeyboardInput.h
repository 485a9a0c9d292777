#pragma once

#include <bitset>
#include <cstddef>

namespace Engine
{

// Keys the game and its tools read (desktop keyboards; a phone has none of them but Back,
// which arrives as Escape).
enum class Key
{
    Unknown = 0,
    Escape,
    Enter,
    Space,
    Backspace,
    F11,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// The keyboard as the world sees it in a frame: which keys went down this frame and which are
// held. Back ends feed it between frames; key repeats are not presses.
class KeyboardInput
{
public:
    bool PressedThisFrame(Key key) const { return _pressed.test(Index(key)); }
    bool Held(Key key) const { return _held.test(Index(key)); }

    // Back-end side.
    void BeginFrame() { _pressed.reset(); }
    void KeyDown(Key key)
    {
        if (key == Key::Unknown || _held.test(Index(key)))
        {
            return;
        }
        _held.set(Index(key));
        _pressed.set(Index(key));
    }
    void KeyUp(Key key) { _held.reset(Index(key)); }

private:
    static constexpr std::size_t COUNT = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key) % COUNT; }

    std::bitset<COUNT> _pressed;
    std::bitset<COUNT> _held;
};

} // namespace Engine
