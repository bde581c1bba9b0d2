/*
 * Backs the test harness: a directory made under the system's temporary path and removed with all
 * it holds when destroyed, whole-file reads and writes of raw bytes, and a filter that renders the
 * machine's recorded calls as text.
 */
#include "tests/harness.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/settings.h"

namespace qltest {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quorlin-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
}

TempDir::~TempDir() {
    std::error_code ec;
    // Gives the owner full rights again first, so a test that locked the directory does not stop
    // its removal; errors are ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string gbk(const std::string& utf8) { return utf8ToGbk(utf8); }

std::vector<std::string> App::calls(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& c : machine.calls) {
        // An empty name list keeps every call.
        bool wanted = names.empty();
        for (const auto& n : names) wanted = wanted || c.name == n;
        if (wanted) out.push_back(c.str());
    }
    return out;
}

}  // namespace qltest
