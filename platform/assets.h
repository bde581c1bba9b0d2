// The program's built-in assets (icon, tunes, pictures) by name.
#pragma once

#include <string>

namespace ql {

class Assets {
public:
    virtual ~Assets() = default;
    // The asset's file bytes; empty when there is no such asset.
    virtual std::string assetBytes(const std::string& name) = 0;
};

}  // namespace ql
