#include "platform/cleaning_paths.h"

#include <algorithm>

namespace ql::cleaning {

std::wstring comparablePath(const std::wstring& path) {
    std::wstring s = path;
    for (auto& c : s) {
        if (c == L'/') c = L'\\';
        else if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    while (s.size() > 3 && s.back() == L'\\') s.pop_back();
    return s;
}

namespace {

std::vector<std::wstring> parts(const std::wstring& path) {
    std::vector<std::wstring> out;
    std::wstring part;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\') {
            out.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    return out;
}

// "x:\part\part...": a drive, at least one part below its root, each part a
// plain name (no "." or "..", no empty part, no stream or device syntax).
bool plainDrivePath(const std::wstring& p) {
    if (p.size() < 4 || p[1] != L':' || p[2] != L'\\' || !(p[0] >= L'a' && p[0] <= L'z')) return false;
    std::vector<std::wstring> all = parts(p.substr(3));
    return std::none_of(all.begin(), all.end(), [](const std::wstring& part) {
        return part.empty() || part == L"." || part == L".." || part.find(L':') != std::wstring::npos ||
               part.back() == L'.' || part.back() == L' ';
    });
}

// `inner` is `outer` or lies below it.
bool within(const std::wstring& inner, const std::wstring& outer) {
    if (outer.empty()) return false;
    return inner == outer ||
           (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == L'\\');
}

bool fitsRule(const std::wstring& folder, FolderRule rule, const std::wstring& windows) {
    switch (rule) {
        case FolderRule::Temporary: {
            std::vector<std::wstring> all = parts(folder);
            return std::any_of(all.begin() + 1, all.end(), [](const std::wstring& part) {
                return part == L"temp" || part == L"tmp";
            });
        }
        case FolderRule::Prefetch: return !windows.empty() && folder == windows + L"\\prefetch";
        case FolderRule::Plain: return true;
    }
    return false;
}

bool passes(const std::wstring& rawFolder, FolderRule rule, const ProtectedPlaces& places) {
    const std::wstring folder = comparablePath(rawFolder);
    if (!plainDrivePath(folder)) return false;  // empty, relative, a drive root, UNC, "\\?\", odd parts
    if (!fitsRule(folder, rule, comparablePath(places.windows))) return false;
    // Never a folder that is or holds one of the protected places.
    std::vector<std::wstring> kept = {places.windows, places.system, places.profile, places.profiles};
    kept.insert(kept.end(), places.programs.begin(), places.programs.end());
    kept.insert(kept.end(), places.userFolders.begin(), places.userFolders.end());
    for (const auto& k : kept)
        if (within(comparablePath(k), folder)) return false;
    // Nothing inside the program folders.
    for (const auto& program : places.programs)
        if (within(folder, comparablePath(program))) return false;
    // Nothing inside another user's profile (or the shared ones beside it).
    const std::wstring profiles = comparablePath(places.profiles), profile = comparablePath(places.profile);
    if (within(folder, profiles) && !within(folder, profile)) return false;
    return true;
}

}  // namespace

bool mayClean(const std::wstring& named, const std::wstring& real, FolderRule rule, const ProtectedPlaces& places) {
    return passes(named, rule, places) && passes(real, rule, places);
}

}  // namespace ql::cleaning
