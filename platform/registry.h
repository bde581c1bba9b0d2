// Registry reads. Root 4 is the local-machine hive; the path's last part
// names the value, an empty last part the key's default value.
#pragma once

#include <string>

namespace ql {

class Registry {
public:
    virtual ~Registry() = default;
    virtual std::string readRegistryText(int root, const std::string& path) = 0;
    virtual bool registryValueExists(int root, const std::string& path) = 0;
};

}  // namespace ql
