/*
 * Turns the text of a replay script into a list of gestures, one for each line that holds words.
 * LoadFile only reads the text and passes it to Parse, with the path as the name for messages.
 * Parse cuts a line at its comment, splits it into words and lets the first word choose the branch
 * that checks the rest and fills the gesture. The first bad line throws, so a caller gets the
 * whole list or nothing.
 */
#include "cli/ReplayScript.h"

#include "logic/content/ContentError.h"
#include "logic/content/ContentReader.h"

#include <charconv>
#include <sstream>

namespace Vantrel::Cli
{

using namespace Gameplay::Logic;

namespace
{
// from_chars skips no spaces and takes no plus sign, and comparing ptr with end refuses trailing
// characters: "3x" stops at the x and gives false. "-1" passes, so a negative cell is not refused
// here. A number too large for an int gives false through ec.
bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}
} // namespace

std::vector<Gesture> ReplayScript::LoadFile(const std::filesystem::path& path)
{
    return Parse(ContentReader::ReadText(path), path.string());
}

std::vector<Gesture> ReplayScript::Parse(const std::string& text, const std::string& fileName)
{
    std::vector<Gesture> gestures;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        // Counted before comments and blank lines are dropped, so the number in an error is the
        // line's real place in the text, from 1.
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos)
        {
            // "tap 3 4 # corner" becomes "tap 3 4 "; a line that is all comment becomes empty and
            // is skipped below.
            line.resize(hash);
        }
        // Splitting at whitespace also drops a '\r' left at the end by Windows line ends.
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;)
        {
            parts.push_back(word);
        }
        if (parts.empty())
        {
            continue;
        }
        // Throws on every call, so the code after a failed check never runs with bad words.
        const auto fail = [&](const std::string& message) {
            throw ContentException({fileName, "line " + std::to_string(number), message});
        };
        Gesture gesture;
        gesture.Line = number;
        const std::string& verb = parts[0];
        // expectedWords includes the verb: "swap 2 3 up" is 4. The count is tested first because
        // only then are parts[1] and parts[2], and parts[3] for a swap, sure to exist.
        const auto readCell = [&](std::size_t expectedWords, const char* form)
        {
            if (parts.size() != expectedWords)
            {
                fail("expected '" + std::string(form) + "'");
            }
            if (!ParseInt(parts[1], gesture.X) || !ParseInt(parts[2], gesture.Y))
            {
                fail("the cell must be two whole numbers, in '" + std::string(form) + "'");
            }
        };
        if (verb == "swap")
        {
            gesture.Kind = Gesture::EKind::Swap;
            readCell(4, "swap X Y up|down|left|right");
            const std::string& direction = parts[3];
            if (direction == "up")
            {
                gesture.Direction = EDirection::Up;
            }
            else if (direction == "down")
            {
                gesture.Direction = EDirection::Down;
            }
            else if (direction == "left")
            {
                gesture.Direction = EDirection::Left;
            }
            else if (direction == "right")
            {
                gesture.Direction = EDirection::Right;
            }
            else
            {
                fail("unknown direction '" + ContentReader::Printable(direction) +
                     "' (expected up, down, left or right)");
            }
        }
        else if (verb == "tap" || verb == "doubletap")
        {
            gesture.Kind = verb == "tap" ? Gesture::EKind::Tap : Gesture::EKind::DoubleTap;
            readCell(3, verb == "tap" ? "tap X Y" : "doubletap X Y");
        }
        else if (verb == "booster")
        {
            gesture.Kind = Gesture::EKind::Booster;
            // A booster line names no cell, so X and Y of its gesture keep their default of 0.
            if (parts.size() != 2)
            {
                fail("expected 'booster hammer|blockswap|spikebomb|blockcolor'");
            }
            const std::string& name = parts[1];
            if (name == "hammer")
            {
                gesture.Booster = EBoosterType::Hammer;
            }
            else if (name == "blockswap")
            {
                gesture.Booster = EBoosterType::BlockSwap;
            }
            else if (name == "spikebomb")
            {
                gesture.Booster = EBoosterType::SpikeBomb;
            }
            else if (name == "blockcolor")
            {
                gesture.Booster = EBoosterType::BlockColor;
            }
            else
            {
                fail("unknown booster '" + ContentReader::Printable(name) +
                     "' (expected hammer, blockswap, spikebomb or blockcolor)");
            }
        }
        else
        {
            fail("unknown gesture '" + ContentReader::Printable(verb) +
                 "' (expected swap, tap, doubletap or booster)");
        }
        gestures.push_back(gesture);
    }
    return gestures;
}

} // namespace Vantrel::Cli
