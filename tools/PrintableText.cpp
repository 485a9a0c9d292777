/*
 * Copies text byte by byte and escapes what a message could not show.
 */
#include "tools/PrintableText.h"

namespace Vantrel::Tools
{

std::string PrintableText(std::string_view text, std::size_t maxShown)
{
    constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c < 127)
        {
            shown += static_cast<char>(c);
        }
        else
        {
            // The high and low four bits pick one digit each: a line break, 10, becomes \x0a.
            shown += {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
        }
    }
    return text.size() > maxShown ? shown + "..." : shown;
}

} // namespace Vantrel::Tools
