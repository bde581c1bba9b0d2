// Files and text conversion for the native build (Linux).
#include <fcntl.h>
#include <sys/stat.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/memory/memory_runtime.h"
#include "platform/settings.h"

namespace ql {

// Reads the whole file in 4 KiB chunks; a missing file or a path through a non-directory gives
// Missing, other errors Failed, and bytes is set only when the read succeeds.
FileRead readFileBytes(const std::string& path, std::string& bytes) {
    int fd = ::open(memory::nativePath(path).c_str(), O_RDONLY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    std::string out;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return FileRead::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes = std::move(out);
    return FileRead::Done;
}

bool replaceFileBytes(const std::string& path, const std::string& bytes) {
    std::string target = memory::nativePath(path);
    // The new bytes go to a file beside the target first, so the target holds either the old or
    // the new content in full.
    std::string temp = target + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that makes no progress stops the loop, and the short count then fails the call.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // Any failure removes the temp file and leaves the target as it was.
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

FileStamp fileStamp(const std::string& path) {
    struct stat st{};
    if (::stat(memory::nativePath(path).c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileStamp{} : FileStamp{true, 0, 0};
    return {true, static_cast<unsigned long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

static std::string convert(const char* to, const char* from, const std::string& text) {
    iconv_t cd = iconv_open(to, from);
    // When iconv cannot convert between the two encodings, the text comes back unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        // E2BIG only means the 256-byte buffer is full and is drained on the next pass; any other
        // error turns one input byte into '?' and goes on.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {  // a byte that does not convert
            out += '?';
            ++in, --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

// Both directions go through the same iconv loop.
std::string utf8ToGbk(const std::string& utf8) { return convert("GBK", "UTF-8", utf8); }
std::string gbkToUtf8(const std::string& gbk) { return convert("UTF-8", "GBK", gbk); }

}  // namespace ql
