#pragma once

#include <string>

namespace Kestrum
{

// Base of authored data records that carry an identifier.
class DataAsset
{
public:
    virtual ~DataAsset() = default;

    std::string Id;
};

} // namespace Kestrum
