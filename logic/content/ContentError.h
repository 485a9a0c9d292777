#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Gameplay::Logic
{

// A problem in a content file: the file, the place (a line for JSON syntax errors, a field
// path such as "LogicData.Board.Cells[3]" otherwise) and a plain message.
struct ContentError
{
    std::string File;
    std::string Where;
    std::string Message;

    std::string ToString() const
    {
        return Where.empty() ? File + ": " + Message : File + ": " + Where + ": " + Message;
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
