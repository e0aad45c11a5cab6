#include <gtest/gtest.h>

#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameLog.h"
#include "e2e/TestFiles.h"

namespace {

// Each message site of the recruit dialog goes where its table says, whatever "WriteErrLog" says
// for the deferred ones: the INI and beep-off messages always, the sound and window-place ones
// only with logging on, the rest held back for the flush.
TEST(RecruitLog, EachSiteTakesItsOwnChannel)
{
    const dialogs::DialogProfile& profile = dialogs::ProfileOf("_InvokeDialogue03");
    const struct {
        int line;
        bool atOnceWhenOff, atOnceWhenOn, deferred;
    } sites[] = {
        {profile.lines.beepOff, true, true, false},     {profile.lines.soundMissing, false, true, false},
        {profile.lines.clientRect, false, true, false}, {profile.lines.txtResMissing, false, false, true},
        {profile.lines.beepOn, false, false, true},     {163, false, false, true},
        {145, false, false, true},                      {248, false, false, true},
    };
    for (const bool on : {false, true})
        for (const auto& site : sites) {
            e2e::TempFolder folder;
            const std::string path = folder.File("log.txt");
            dialogs::FrameLog log(profile.unit, profile.function, path, profile.deferredLines, profile.alwaysLines);
            log.SetEnabled(on);
            log.Write(site.line, "\tmessage");
            const std::string written = e2e::ReadWholeFile(path);
            const bool atOnce = on ? site.atOnceWhenOn : site.atOnceWhenOff;
            EXPECT_EQ(written.find("<DLG3; InvokeDialogue03; line " + std::to_string(site.line) + ">\tmessage") !=
                          std::string::npos,
                      atOnce)
                << site.line << (on ? " on" : " off");
            EXPECT_EQ(log.DeferredEntries().size(), site.deferred ? 1u : 0u) << site.line;
        }
}

}
