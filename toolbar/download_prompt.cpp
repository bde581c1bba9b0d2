// DownloadPromptWindow: offers the download of a program that a launcher did
// not find. The launcher stores which one in `missingProgramKind` before it
// opens the window, modal over the toolbar; "是" opens that program's page in
// the default browser, "否" and the close button only close the window.
#include "assets/asset_names.h"
#include "core/addresses.h"
#include "toolbar/names.h"
#include "toolbar/toolbar.h"

namespace ql {

namespace {
using namespace names::downloadPrompt;

// What the prompt says of each missing program, and where "是" leads.
struct Offer {
    MissingProgram kind;
    const char* sentence;
    const char* page;
};

const Offer offers[] = {
    {MissingProgram::Qq, "\r\n    没有在你的电脑上发现QQ程序，是否现在下载？", address::qqDownloadPage},
    {MissingProgram::MusicBox,
     "\r\n    酷我音乐盒是一款免费的，歌曲相当全面的音乐播放器，听歌不用到处找，是否现在下载？",
     address::musicBoxHomePage},
    {MissingProgram::VideoPlayer,
     "\r\n    皮皮电影网，是一个免费的、不用注册、网速超快的电影网站，没有病毒，没有外挂。"
     "我们只需要下载皮皮播放器即可观看电影，是否现在下载？",
     address::videoSiteHomePage},
};

const Offer* offerFor(MissingProgram kind) {
    for (const Offer& offer : offers)
        if (offer.kind == kind) return &offer;
    return nullptr;
}
}  // namespace

std::string downloadPromptText(MissingProgram kind) {
    const Offer* offer = offerFor(kind);
    return offer ? offer->sentence : "";
}

std::string downloadPage(MissingProgram kind) {
    const Offer* offer = offerFor(kind);
    return offer ? offer->page : "";
}

WindowData downloadPromptWindow() {
    return windowData(window, 375, 190, Frame::None)
        .withBackground(asset::downloadPromptBackground)
        .withControls({
            control(Kind::TransparentLabel, titleLabel.control, "", 11, 3, 34, 16, "提示"),
            control(Kind::PictureButton, closeButton.control, "", 341, 0, 24, 22)
                .withPictures(asset::downloadPromptCloseStates)
                .on(Event::Click, closeDownloadPrompt),
            control(Kind::Label, promptLabel.control, "", 4, 23, 366, 121, downloadPromptText(MissingProgram::Qq)),
            control(Kind::Button, yesButton.control, "", 112, 154, 56, 24, "是").on(Event::Click, acceptDownload),
            control(Kind::Button, noButton.control, "", 208, 154, 56, 24, "否").on(Event::Click, declineDownload),
        })
        .on(Event::Created, setDownloadPromptText)
        // Enter accepts (the question asks whether to download now); Esc is "否".
        .withDefaultButton(yesButton.control)
        .withCancelButton(noButton.control)
        // The blue title strip with "提示" moves it; its close button keeps its click.
        .withTitleBand(22);
}

// Another kind keeps the window data's sentence, the one of QQ.
void setDownloadPromptText(Program& p) {
    std::string text = downloadPromptText(p.values.missingProgramKind);
    if (!text.empty()) p.ui.writeText(promptLabel, Prop::Caption, text);
}

void acceptDownload(Program& p) {
    std::string page = downloadPage(p.values.missingProgramKind);
    if (!page.empty()) p.system.openUrl(page);
    p.ui.destroyWindow(window);
}

void declineDownload(Program& p) { p.ui.destroyWindow(window); }

void closeDownloadPrompt(Program& p) { p.ui.destroyWindow(window); }

}  // namespace ql
