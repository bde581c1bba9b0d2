// Registry reads. The path's last part names the value, an empty last part
// the key's default value.
#pragma once

#include <string>

namespace ql {

enum class RegistryRoot : int {
    ClassesRoot = 1,
    CurrentConfig = 2,
    CurrentUser = 3,
    LocalMachine = 4,
    Users = 5,
};

class Registry {
public:
    virtual ~Registry() = default;
    virtual std::string readRegistryText(RegistryRoot root, const std::string& path) = 0;
    virtual bool registryValueExists(RegistryRoot root, const std::string& path) = 0;
};

}  // namespace ql
