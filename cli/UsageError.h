#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Cli
{

// An impossible command line: the tool prints the message and the usage and exits with 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Cli
