// The page "清除垃圾": seven cleaning jobs in a tree view with tick boxes, run
// in a fixed order by "清理", each announcing itself in the label below.
#include <iterator>
#include <memory>

#include "tools/names.h"
#include "tools/tools.h"

namespace ql {

using namespace names::mainWindow;

namespace {

// The Prefetch job's search, which stays open until the box at the end of
// the cleaning is closed.
using OpenSearch = std::unique_ptr<FileSearch>;

struct CleaningJob {
    const char* caption;
    const char* progress;
    void (*run)(Program& p, OpenSearch& search);
};

void deleteTemporaryFiles(Program& p, OpenSearch&) { p.system.deleteJunkFiles(JunkArea::TemporaryFiles); }
void deleteInternetCache(Program& p, OpenSearch&) { p.system.deleteJunkFiles(JunkArea::InternetCache); }
void emptyRecycleBin(Program& p, OpenSearch&) { p.system.deleteJunkFiles(JunkArea::RecycleBin); }

// Deletes the files that lie directly in the Windows directory's Prefetch
// folder. The mask (read-only, hidden, system, archive: 0x27) leaves out the
// directory bit, so sub-folders are neither deleted nor entered. With no
// Windows directory there is no Prefetch folder to clean (the bare pattern
// would search the root of the current drive).
void deletePrefetchFiles(Program& p, OpenSearch& search) {
    const FileMask files = FileMask::ReadOnly | FileMask::Hidden | FileMask::System | FileMask::Archive;
    const std::string windows = p.system.windowsFolder();
    if (windows.empty()) return;
    const std::string prefetch = windows + "\\Prefetch\\";
    search = p.system.findFiles(prefetch + "*.*", files);
    for (std::string name = search->next(); !name.empty(); name = search->next()) p.system.deleteFile(prefetch + name);
}

void clearInternetTraces(Program& p, OpenSearch&) {
    using T = HistoryTrace;
    for (T trace : {T::TypedUrls, T::BrowsingHistory, T::Cookies, T::FormEntries, T::Downloads, T::TypedPaths,
                    T::SessionRecovery, T::RunHistory})
        p.system.clearHistory(trace);
}
void clearRecentDocuments(Program& p, OpenSearch&) { p.system.clearHistory(HistoryTrace::RecentDocuments); }
void deleteFavourites(Program& p, OpenSearch&) { p.system.clearHistory(HistoryTrace::Favourites); }

// In the order in which they run; the index is the item's in the tree view.
const CleaningJob jobs[] = {
    {"系统临时文件", "正在删除系统临时文件……", deleteTemporaryFiles},
    {"IE缓存", "正在删除上网临时文件……", deleteInternetCache},
    {"回收站中的文件", "正在清空回收站……", emptyRecycleBin},
    {"windows预读文件", "正在删除windows预读文件……", deletePrefetchFiles},
    {"上网记录", "正在清除上网痕迹……", clearInternetTraces},
    {"打开文档记录", "正在清除打开文档历史记录……", clearRecentDocuments},
    {"收藏夹", "正在删除收藏夹……", deleteFavourites},
};
}  // namespace

std::vector<ControlData> junkCleaningControls() {
    std::vector<std::string> captions;
    for (const auto& job : jobs) captions.push_back(job.caption);
    return {
        control(Kind::TreeView, cleaningTree.control, tabs.control, 3, 43, 618, 269).withItems(captions).onPage(junkCleaningPage),
        control(Kind::Button, cleanButton.control, tabs.control, 502, 324, 64, 32, "清理")
            .on(Event::Click, runJunkCleaning)
            .onPage(junkCleaningPage),
        control(Kind::TransparentLabel, cleaningProgressLabel.control, tabs.control, 42, 332, 272, 16).onPage(junkCleaningPage),
    };
}

void runJunkCleaning(Program& p) {
    OpenSearch search;  // closed as this returns, after the box
    for (int item = 0; item < static_cast<int>(std::size(jobs)); ++item) {
        if (p.ui.treeItemChecked(cleaningTree, item) != 1) continue;
        p.ui.writeText(cleaningProgressLabel, Prop::Caption, jobs[item].progress);
        jobs[item].run(p, search);
    }
    p.ui.writeText(cleaningProgressLabel, Prop::Caption, "");
    p.ui.messageBox("清除完毕！", "提示");
}

}  // namespace ql
