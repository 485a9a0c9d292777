/*
 * Turns 16 raw bytes into the 36-character text form of a level identifier.
 */
#include "economy/GameLevelData.h"

namespace Vantrel
{

void GameLevelData::SetProgressId(const std::array<std::uint8_t, 16>& guid)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < guid.size(); ++i)
    {
        // A dash goes before bytes 4, 6, 8 and 10: 32 digits plus 4 dashes fill the 36 characters
        // reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10)
        {
            text += '-';
        }
        text += DIGITS[guid[i] >> 4];
        text += DIGITS[guid[i] & 0x0f];
    }
    _levelId = std::move(text);
}

} // namespace Vantrel
