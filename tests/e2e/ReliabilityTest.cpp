// Opening and closing every dialog export many times gives back every window, GDI object and
// handle it took.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DialogHarness.h"
#include "HostLibrary.h"
#include "SetupTree.h"

namespace {

struct ObjectCounts {
    DWORD gdi;
    DWORD user;
    DWORD handles;
};

// Every live GDI object of the process, found by its table index. Wine answers a handle that
// carries only the index, as Windows did for 16-bit programs; used where GetGuiResources is not
// implemented.
DWORD ScanGdiObjects()
{
    DWORD count = 0;
    for (uintptr_t index = 0x20; index < 0x10000; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)))
            ++count;
    return count;
}

// Windows, cursors and icons of the process, found the same way.
DWORD ScanUserObjects()
{
    DWORD count = 0;
    for (uintptr_t index = 0x20; index < 0x10000; index += 2) {
        const auto handle = reinterpret_cast<HANDLE>(index);
        if (IsWindow(static_cast<HWND>(handle))) {
            DWORD process = 0;
            GetWindowThreadProcessId(static_cast<HWND>(handle), &process);
            count += process == GetCurrentProcessId();
            continue;
        }
        ICONINFO info{};
        if (GetIconInfo(static_cast<HICON>(handle), &info)) {
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            ++count;
        }
    }
    return count;
}

// Every open kernel handle of the process; used where the handle count is not implemented.
DWORD ScanHandles()
{
    DWORD count = 0;
    for (uintptr_t value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

ObjectCounts Count()
{
    const HANDLE self = GetCurrentProcess();
    ObjectCounts counts{GetGuiResources(self, GR_GDIOBJECTS), GetGuiResources(self, GR_USEROBJECTS), 0};
    if (!counts.gdi)
        counts.gdi = ScanGdiObjects();
    if (!counts.user)
        counts.user = ScanUserObjects();
    if (!GetProcessHandleCount(self, &counts.handles) || !counts.handles)
        counts.handles = ScanHandles();
    return counts;
}

TEST(Reliability, ThousandCallsOfEachDialogGiveBackEveryObject)
{
    e2e::HostWindow host;
    e2e::TestSkin skin;
    // Nothing logged: the calls are not slowed down by the log's trimming.
    e2e::WriteWholeFile(skin.File("VudoVez1.Ini"), "[Common]\r\nWriteErrLog=0\r\nDisabled_SPI_SETBEEP=0\r\n");
    e2e::WriteBmpFile(skin.File("picture.bmp"), 40, 30, [](int x, int y) { return RGB(x * 6, y * 8, 90); });
    const std::string picture = skin.File("picture.bmp");
    const Intro intro{picture.c_str(), 0};
    const char* const strings[] = {"First line", "Second line", nullptr};
    int32_t result = 0;
    e2e::SetupTree setup;
    for (int n = 1; n <= 8; ++n) {
        setup.AddPage(n, "Page " + std::to_string(n));
        for (int slot = 0; slot < 4; ++slot)
            setup.AddList(n, slot, "List", 1 + slot % 2, {{"First", 0}, {"Second", 1}, {"Third", 2}, {"Fourth", 3}});
    }
    const HWND parent = host.Handle();
    const auto callEach = [&] {
        HOST_EXPORT(_InvokeDialogue01)(parent, "A text", skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue01a)(parent, "A text", picture.c_str(), skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue01b)(parent, "A question?", picture.c_str(), &result, skin.Path(), 0);
        HOST_EXPORT(_AboutVudovez1)(parent, skin.Path(), 0);
        HOST_EXPORT(_InvokeDialogue07)(parent, &intro, skin.Path(), 0);
        HOST_EXPORT(_InvokeVORNMessageBox)(parent, strings, skin.Path(), 0);
        HOST_EXPORT(_InvokeSetupDialogue)(parent, setup.Record(), skin.Path(), 0);
    };
    // With the flag set, each call builds and shows its dialog, runs one pass and closes it.
    e2e::TerminateFlag() = 1;
    callEach();  // what the first calls make once: window classes, fonts, system parts
    const ObjectCounts before = Count();
    for (int round = 0; round < 1000; ++round)
        callEach();
    const ObjectCounts after = Count();
    e2e::TerminateFlag() = 0;
    std::printf("GDI objects %lu -> %lu, USER objects %lu -> %lu, handles %lu -> %lu\n", before.gdi, after.gdi,
                before.user, after.user, before.handles, after.handles);
    EXPECT_GT(before.gdi, 0u) << "no way to count GDI objects here";
    EXPECT_GT(before.handles, 0u) << "no way to count handles here";
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_EQ(after.handles, before.handles);
}

}
