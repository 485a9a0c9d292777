#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Gameplay::Logic
{

// A problem in a content file: the file, the place (a field path such as
// "LogicData.Board.Cells[3]", a text key), a plain message and, where the text is known, the line
// and column (1-based; 0 when unknown) that editors jump to.
struct ContentError
{
    std::string File;
    std::string Where;
    std::string Message;
    int Line = 0;
    int Column = 0;

    // "FILE:LINE:COLUMN: WHERE: MESSAGE", without the parts that are unknown.
    std::string ToString() const
    {
        std::string text = File;
        if (Line > 0)
        {
            text += ":" + std::to_string(Line) + ":" + std::to_string(Column);
        }
        text += ": ";
        if (!Where.empty())
        {
            text += Where + ": ";
        }
        return text + Message;
    }
};

class ContentException : public std::runtime_error
{
public:
    explicit ContentException(ContentError error)
        : std::runtime_error(error.ToString()), Error(std::move(error))
    {
    }

    ContentError Error;
};

} // namespace Vantrel::Gameplay::Logic
