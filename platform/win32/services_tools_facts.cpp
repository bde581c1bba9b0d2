// Hardware facts: the processor from CPUID and the registry, the system disk
// from the storage and geometry queries (which need no administrator rights),
// memory and CPU load from the system's counters.
#include "platform/win32/handles.h"
#include "platform/win32/services_tools.h"
#include "platform/win32/text.h"

#include <cpuid.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

namespace ql::win32 {

namespace {

// Strips spaces at both ends, so "  Intel  " gives "Intel"; an empty or all-space string gives "".
std::string trimmed(std::string s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

const wchar_t* const processorKey = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// The size passed is one character short of the zeroed buffer, so the text read always ends in a
// null; a missing value, a non-string value or one too long gives "".
std::string registryText(const wchar_t* value) {
    wchar_t buf[256] = {};
    DWORD size = sizeof buf - sizeof(wchar_t);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, processorKey, value, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
        return {};
    return trimmed(narrow(buf));
}

// A missing or non-DWORD value reads as 0, so a missing "~MHz" leaves the clock at 0.
int registryNumber(const wchar_t* value) {
    DWORD n = 0, size = sizeof n;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, processorKey, value, RRF_RT_REG_DWORD, nullptr, &n, &size) != ERROR_SUCCESS)
        return 0;
    return static_cast<int>(n);
}

struct Regs {
    unsigned a = 0, b = 0, c = 0, d = 0;
};

// Runs CPUID with the leaf in EAX and the sub-leaf in ECX; the four registers land in a, b, c, d
// in that order, which the brand copy below depends on.
Regs cpuid(unsigned leaf, unsigned sub = 0) {
    Regs r;
    __cpuid_count(leaf, sub, r.a, r.b, r.c, r.d);
    return r;
}

// The data cache of the given level in KB, from the deterministic cache
// parameters (leaf 4); 0 when the processor does not give them.
int cacheKbFromLeaf4(unsigned maxLeaf, unsigned level) {
    // Leaf 4 exists only when the highest basic leaf is at least 4. Its sub-leaves are walked
    // until a type of 0, and the first one of the asked level that is not an instruction cache
    // wins. The size is ways × partitions × line size × sets, each field stored minus one: 8 ways,
    // 1 partition, 64-byte lines and 64 sets give 32768 bytes, reported as 32.
    if (maxLeaf < 4) return 0;
    for (unsigned i = 0; i < 16; ++i) {
        Regs r = cpuid(4, i);
        unsigned type = r.a & 0x1f;
        if (type == 0) break;
        if (((r.a >> 5) & 7) != level || type == 2) continue;  // 2 = instruction cache
        unsigned long long bytes = (unsigned long long)(((r.b >> 22) & 0x3ff) + 1) * (((r.b >> 12) & 0x3ff) + 1) *
                                   ((r.b & 0xfff) + 1) * (r.c + 1);
        return static_cast<int>(bytes / 1024);
    }
    return 0;
}

}  // namespace

void readCpuInfo(CpuInfoRecord& record) {
    unsigned maxLeaf = 0, maxExtended = 0, b = 0, c = 0, d = 0;
    // The vendor text comes in EBX, EDX, ECX order; the thirteenth byte stays zero as its
    // terminator.
    if (__get_cpuid(0, &maxLeaf, &b, &c, &d)) {
        char vendor[13] = {};
        std::memcpy(vendor, &b, 4), std::memcpy(vendor + 4, &d, 4), std::memcpy(vendor + 8, &c, 4);
        record.vendor = trimmed(vendor);
    }
    unsigned a = 0;
    if (__get_cpuid(0x80000000, &a, &b, &c, &d)) maxExtended = a;
    // The brand text needs leaves 0x80000002 to 0x80000004, 16 bytes each; byte 48 stays zero to
    // end it.
    if (maxExtended >= 0x80000004) {
        char brand[49] = {};
        for (unsigned i = 0; i < 3; ++i) {
            Regs r = cpuid(0x80000002 + i);
            std::memcpy(brand + 16 * i, &r, 16);
        }
        record.name = trimmed(brand);
    }
    // The registry fills in only what CPUID left empty.
    if (record.name.empty()) record.name = registryText(L"ProcessorNameString");
    if (record.vendor.empty()) record.vendor = registryText(L"VendorIdentifier");
    // The system gives the clock in MHz; the panel labels it in kHz.
    record.clockFrequency = registryNumber(L"~MHz") * 1000;
    record.description = registryText(L"Identifier");
    record.level1Cache = cacheKbFromLeaf4(maxLeaf, 1);
    // When leaf 4 gives nothing, the extended leaves are used: ECX bits 31–24 of 0x80000005 hold
    // the L1 data cache in KB, and ECX bits 31–16 of 0x80000006 hold the L2 cache in KB.
    if (record.level1Cache == 0 && maxExtended >= 0x80000005) record.level1Cache = cpuid(0x80000005).c >> 24;
    record.level2Cache = cacheKbFromLeaf4(maxLeaf, 2);
    if (record.level2Cache == 0 && maxExtended >= 0x80000006) record.level2Cache = cpuid(0x80000006).c >> 16;
    // EDX bit 29 of leaf 0x80000001 is the long-mode flag.
    bool longMode = maxExtended >= 0x80000001 && (cpuid(0x80000001).d & (1u << 29));
    record.dataWidth = longMode ? 64 : 32;
}

namespace {

KernelHandle openDevice(const std::wstring& path) {
    // No access rights asked: enough for the queries below, and open to every user.
    return KernelHandle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
}

// The physical disk that holds the Windows directory, or the volume itself
// when the system does not tell.
std::wstring systemDiskPath() {
    wchar_t windows[MAX_PATH] = {};
    // A Windows folder without a drive letter falls back to the first physical disk.
    if (GetWindowsDirectoryW(windows, MAX_PATH) < 2 || windows[1] != L':') return L"\\\\.\\PhysicalDrive0";
    std::wstring volume = std::wstring(L"\\\\.\\") + windows[0] + L":";
    KernelHandle h = openDevice(volume);
    if (!h) return L"\\\\.\\PhysicalDrive0";
    VOLUME_DISK_EXTENTS extents{};
    DWORD got = 0;
    bool ok = DeviceIoControl(h.get(), IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, &extents, sizeof extents, &got,
                              nullptr) &&
              extents.NumberOfDiskExtents >= 1;
    // Only the volume's first extent is used; when the query fails, the volume itself is queried
    // instead of a disk.
    return ok ? L"\\\\.\\PhysicalDrive" + std::to_wstring(extents.Extents[0].DiskNumber) : volume;
}

// Each offset points at a null-ended string inside the returned bytes; an offset of 0 means the
// field is absent, and reading never goes past the bytes actually returned.
std::string descriptorText(const std::vector<char>& buf, DWORD got, DWORD offset) {
    if (offset == 0 || offset >= got) return {};
    std::string s;
    for (DWORD i = offset; i < got && buf[i]; ++i) s += buf[i];
    return trimmed(s);
}

}  // namespace

void readSystemDiskInfo(DiskInfoRecord& record) {
    KernelHandle device = openDevice(systemDiskPath());
    if (!device) return;
    HANDLE h = device.get();
    STORAGE_PROPERTY_QUERY query{};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    std::vector<char> buf(4096);
    DWORD got = 0;
    // Requiring a whole descriptor keeps the offset fields inside what was returned.
    if (DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, buf.data(), (DWORD)buf.size(), &got,
                        nullptr) &&
        got >= sizeof(STORAGE_DEVICE_DESCRIPTOR)) {
        auto* d = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(buf.data());
        std::string vendor = descriptorText(buf, got, d->VendorIdOffset);
        std::string product = descriptorText(buf, got, d->ProductIdOffset);
        // Trimming drops the joining space when either part is empty.
        record.model = trimmed(vendor + " " + product);
        record.version = descriptorText(buf, got, d->ProductRevisionOffset);
        record.serialNumber = descriptorText(buf, got, d->SerialNumberOffset);
    }
    DISK_GEOMETRY_EX ex{};
    DISK_GEOMETRY g{};
    // The extended query gives the true size; the older one multiplies the geometry out, and when
    // both fail the geometry stays zero, so every field below reads 0.
    if (DeviceIoControl(h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &ex, sizeof ex, &got, nullptr)) {
        g = ex.Geometry;
        record.capacityMb = static_cast<int>(ex.DiskSize.QuadPart / (1024 * 1024));
    } else if (DeviceIoControl(h, IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &g, sizeof g, &got, nullptr)) {
        record.capacityMb = static_cast<int>(g.Cylinders.QuadPart * g.TracksPerCylinder * g.SectorsPerTrack *
                                             g.BytesPerSector / (1024 * 1024));
    }
    record.sectorsPerTrack = static_cast<int>(g.SectorsPerTrack);
    record.heads = static_cast<int>(g.TracksPerCylinder);
    record.cylinders = static_cast<int>(g.Cylinders.QuadPart);
    // The disk's cache size is known only to the drive itself (ATA IDENTIFY),
    // which needs administrator rights to ask: it stays 0.
}

int physicalMemoryMb(int which) {
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    if (!GlobalMemoryStatusEx(&m)) return 0;
    // Any code other than 0 gives available memory; 8 GiB gives 8192.
    return static_cast<int>((which == 0 ? m.ullTotalPhys : m.ullAvailPhys) / (1024 * 1024));
}

// The first call reports the average since the system started; later calls report the share of
// busy time since the previous call, rounded to the nearest percent: 300 idle and 100 busy units
// give (10000 + 200) / 400 = 25. A failed reading repeats the last figure. The readings live in
// the one meter that cpuUsagePercent creates on first use.
int CpuUsageMeter::percent() {
    FILETIME idle, kernel, user;
    if (!GetSystemTimes(&idle, &kernel, &user)) return last_;
    auto value = [](const FILETIME& f) { return (unsigned long long)f.dwHighDateTime << 32 | f.dwLowDateTime; };
    unsigned long long i = value(idle), busy = value(kernel) + value(user) - i;  // kernel time includes idle
    if (started_) {
        unsigned long long di = i - idle_, db = busy - busy_;
        if (di + db > 0) last_ = static_cast<int>((db * 100 + (di + db) / 2) / (di + db));
    } else if (i + busy > 0) {
        last_ = static_cast<int>((busy * 100 + (i + busy) / 2) / (i + busy));  // since the system started
    }
    idle_ = i, busy_ = busy, started_ = true;
    return last_;
}

}  // namespace ql::win32
