// Quick-launch toolbar: the docked strip that slides away from the pointer,
// its program launchers, and the download prompt for a missing program.
#pragma once

#include <string>

#include "core/program.h"

namespace ql {

// The toolbar window and its slide.
WindowData toolbarWindow();
void dockToolbar(Program& p);
void decideToolbarSlide(Program& p);
void stepToolbarSlide(Program& p);
void resumePointerWatch(Program& p);
void keepToolbarInReach(Program& p);
void openGamesWindowFromToolbar(Program& p);
void openAlarmWindowFromToolbar(Program& p);
void openShoppingWindowFromToolbar(Program& p);
void openMainWindowFromToolbar(Program& p);

// The program launchers.
void launchWord(Program& p);
void launchExcel(Program& p);
void launchInternetExplorer(Program& p);
void launchQq(Program& p);
void launchMusicBox(Program& p);
void launchVideoPlayer(Program& p);
bool isWordInstalled(Program& p);

// The download prompt.
WindowData downloadPromptWindow();
void setDownloadPromptText(Program& p);
void acceptDownload(Program& p);
void declineDownload(Program& p);
void closeDownloadPrompt(Program& p);
// The prompt's sentence for a missing program; empty for none.
std::string downloadPromptText(MissingProgram kind);
// The download page of a missing program; empty for none.
std::string downloadPage(MissingProgram kind);

}  // namespace ql
