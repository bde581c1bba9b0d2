// The toolbar's program launchers. Each finds its program through one value
// of the local-machine registry: when the value is there it runs the command
// built from it without waiting; when it is missing, Word, Excel and Internet
// Explorer are reported in a message box, and QQ, the music box and the video
// player are offered for download.
#include "core/texts.h"
#include "platform/program_path.h"
#include "toolbar/names.h"
#include "toolbar/toolbar.h"

namespace ql {

namespace {
constexpr RegistryRoot localMachine = RegistryRoot::LocalMachine;

// Each path's last part names the value; an empty last part the key's default value.
const char* const wordPath = "software\\microsoft\\windows\\currentversion\\app paths\\Winword.exe\\Path";
const char* const excelPath = "software\\microsoft\\windows\\currentversion\\app paths\\excel.exe\\Path";
const char* const internetExplorerPath = "software\\microsoft\\windows\\currentversion\\app paths\\IEXPLORE.EXE\\Path";
const char* const qqPath = "software\\microsoft\\windows\\currentversion\\app paths\\QQ.EXE\\";
const char* const musicBoxPath = "SOFTWARE\\KWMUSIC\\KWMUSIC_HOME";
const char* const videoPlayerPath = "SOFTWARE\\CCKm\\Kamun Player\\ExePath";

bool valueExists(Program& p, const char* path) { return p.system.registryValueExists(localMachine, path); }
std::string readValue(Program& p, const char* path) { return p.system.readRegistryText(localMachine, path); }
void run(Program& p, const std::string& commandLine) { p.system.runProgram(commandLine, false); }
// A folder value names the folder inside its double quotes, if it has them.
void runIn(Program& p, const std::string& folder, const char* program) {
    run(p, withoutQuotes(folder) + "\\" + program);
}
void reportMissing(Program& p, const char* text) { p.ui.messageBox(text, "提示"); }

void offerDownload(Program& p, MissingProgram kind) {
    p.values.missingProgramKind = kind;
    p.ui.loadWindow(names::downloadPrompt::window, names::toolbar::window, true);
}
}  // namespace

bool isWordInstalled(Program& p) { return valueExists(p, wordPath); }

void launchWord(Program& p) {
    if (!isWordInstalled(p)) return reportMissing(p, "Word没有安装！");
    runIn(p, readValue(p, wordPath), "winword.exe");
}

void launchExcel(Program& p) {
    if (!valueExists(p, excelPath)) return reportMissing(p, "Excel没有安装！");
    runIn(p, readValue(p, excelPath), "excel.exe");
}

// Internet Explorer's `Path` value ends in ";" (a search-path list of one folder).
void launchInternetExplorer(Program& p) {
    if (!valueExists(p, internetExplorerPath)) return reportMissing(p, "没有发现IE浏览器！");
    runIn(p, replaceText(readValue(p, internetExplorerPath), ";"), "IEXPLORE.EXE");
}

void launchQq(Program& p) {
    if (!valueExists(p, qqPath)) return offerDownload(p, MissingProgram::Qq);
    run(p, readValue(p, qqPath));
}

void launchMusicBox(Program& p) {
    if (!valueExists(p, musicBoxPath)) return offerDownload(p, MissingProgram::MusicBox);
    runIn(p, readValue(p, musicBoxPath), "KwMusic.exe");
}

void launchVideoPlayer(Program& p) {
    if (!valueExists(p, videoPlayerPath)) return offerDownload(p, MissingProgram::VideoPlayer);
    run(p, readValue(p, videoPlayerPath));
}

}  // namespace ql
