// The GDI and USER objects that the setup dialog's rows take, from its first layout pass.
#include "VudoVez1Api.h"  // before the host header, which it configures
#include "SetupBench.h"

#include <algorithm>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "FirstPaint.h"
#include "ObjectCounts.h"
#include "ManyRowsSetup.h"
#include "FrameTestDialog.h"
#include "SetupTree.h"
#include "dialogs/frame/DialogProfile.h"
#include "dialogs/frame/FrameContext.h"
#include "dialogs/setup/TSetupDialogue.h"
#include "foundation/HostAddress.h"
#include "ui/Form.h"
#include "ui/IniFile.h"

namespace {

using Counts = e2e::ObjectCounts;

Counts Objects()
{
    return e2e::CountObjects();
}

// The objects of the process while the dialog is open on the record, after its first pass.
Counts OpenCounts(HWND host, volatile int32_t& flag, DlgSetup* record, const char* skin)
{
    Counts counts{};
    flag = 0;
    frametest::Later driver(0, [&] {
        HWND dialog = nullptr;
        // Polls every 20 ms, up to 500 times (about 10 s), for the visible dialog by its title; if
        // it never shows, the loop still ends and the counts are taken anyway.
        for (int i = 0; i < 500 && !(dialog && IsWindowVisible(dialog)); ++i, Sleep(20))
            dialog = FindWindowExA(host, nullptr, nullptr, "Vorn: Setup Dialogue");
        // The half second lets the first layout pass and its paint finish, so the counts hold the
        // rows that pass made.
        Sleep(500);
        counts = Objects();
        flag = 1;
    });
    // Blocks while the dialog runs; it returns once the driver sets the flag, and only then is
    // counts read here.
    _InvokeSetupDialogue(host, record, skin, 0);
    return counts;
}

// Handles every waiting message, as a pass of the dialog loop does, then frees the retired rows.
void Pump(ui::Form& form)
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // Rows retired by the messages just handled are freed here, after dispatch, as the dialog loop
    // does.
    form.FreeRetired();
}

void PumpFor(ui::Form& form, DWORD milliseconds)
{
    // The signed difference keeps the test right across the tick counter's wrap: end 5 against a
    // tick of 0xFFFFFFF0 gives 21, still positive.
    const DWORD end = GetTickCount() + milliseconds;
    while (int(end - GetTickCount()) > 0) {
        Pump(form);
        // Sleeps up to 10 ms or until input arrives, so the loop does not spin between pumps.
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

}

void MeasureSetupRows(HWND host, volatile int32_t& flag, const std::string& skin)
{
    constexpr int Rows = 40;
    e2e::SetupTree big, empty;
    preview::FillManyRowsSetup(big, Rows);
    preview::FillManyRowsSetup(empty, 0);
    // An untimed run first, so objects made once per process are already there for both measured
    // runs.
    OpenCounts(host, flag, big.Record(), skin.c_str());  // warm-up
    const Counts full = OpenCounts(host, flag, big.Record(), skin.c_str());
    const Counts none = OpenCounts(host, flag, empty.Record(), skin.c_str());
    // 8 pages x 4 lists x 40 rows = 1280 rows; 640 more GDI objects with rows than without gives
    // 0.5 per row. The counts are cast to long before subtracting so a smaller full count prints
    // negative instead of wrapping.
    const int rows = 8 * 4 * Rows;
    std::printf("setup dialog rows (8 pages x 4 lists x %d rows against none, sample skin)\n", Rows);
    std::printf("  GDI objects per row:       %.2f (%lu - %lu over %d rows); goal <= 0.5\n",
                double(long(full.gdi) - long(none.gdi)) / rows, full.gdi, none.gdi, rows);
    std::printf("  USER objects per row:      %.2f\n", double(long(full.user) - long(none.user)) / rows);
    std::fflush(stdout);
}

void MeasureSetupRelayout(HWND host, const std::string& skin)
{
    constexpr int Passes = 20;
    e2e::SetupTree tree;
    preview::FillManyRowsSetup(tree, 40);
    // Builds the dialog directly instead of through the export, so its layout pass can be run
    // again on the same open dialog; the steps go strips, own step, design, show.
    dialogs::FrameContext frame(dialogs::ProfileOf("_InvokeSetupDialogue"), skin, skin, 0);
    dialogs::TSetupDialogue dialog(host, frame, foundation::HostAddress(tree.Record()));
    ui::Form& form = dialog.Form();
    frame.LoadStrips(form);
    dialog.BuildOwnStep(0, frame);
    dialog.DlgDesign(dialog.SetupRecord);
    form.Show();
    // Half a second of pumping lets the first pass paint and its retired rows go before the
    // baseline count.
    PumpFor(form, 500);
    const Counts first = Objects();

    // The pass alone, and the pass with the loop step after it that frees the old rows and paints.
    std::vector<double> passes, painted;
    for (int i = 0; i < Passes; ++i) {
        const LARGE_INTEGER start = bench::Now();
        // passes times the layout call alone; painted adds the pump that frees the old rows and a
        // synchronous paint.
        dialog.DlgDesign(dialog.SetupRecord);
        passes.push_back(bench::Seconds(start, bench::Now()) * 1000);
        Pump(form);
        UpdateWindow(form.Handle());
        painted.push_back(bench::Seconds(start, bench::Now()) * 1000);
        // Pumping between passes keeps one pass's leftover messages out of the next one's time.
        PumpFor(form, 50);
    }
    // A last drain so every retired row is freed; equal counts before and after mean the repeated
    // passes keep no objects.
    PumpFor(form, 300);
    const Counts after = Objects();
    std::sort(passes.begin(), passes.end());
    std::sort(painted.begin(), painted.end());

    std::printf("setup dialog re-layout (8 pages x 4 lists x 40 rows, the pass run again in process)\n");
    std::printf("  pass (%d):                 median %.2f ms, worst %.2f ms\n", Passes,
                passes[passes.size() / 2], passes.back());
    std::printf("  pass, rows freed, painted: median %.2f ms, worst %.2f ms; goal median <= 40 ms\n", painted[painted.size() / 2],
                painted.back());
    std::printf("  GDI / USER objects:        %lu / %lu after the first pass, %lu / %lu after %d more; goal equal\n",
                first.gdi, first.user, after.gdi, after.user, Passes);

    std::fflush(stdout);
}

namespace {

// The steps of one setup call, timed one by one, in the order the export runs them.
struct StepTimes {
    double make, ini, look, layout, show, free;
};

// Returns the time since mark and moves mark to now, so successive calls time successive steps.
double Ms(LARGE_INTEGER& mark)
{
    const LARGE_INTEGER now = bench::Now();
    const double ms = bench::Seconds(mark, now) * 1000;
    mark = now;
    return ms;
}

StepTimes TimeSteps(HWND host, const std::string& skin, DlgSetup* record)
{
    StepTimes t{};
    LARGE_INTEGER mark = bench::Now();
    auto frame = std::make_unique<dialogs::FrameContext>(dialogs::ProfileOf("_InvokeSetupDialogue"), skin, skin, 0);
    auto dialog = std::make_unique<dialogs::TSetupDialogue>(host, *frame, foundation::HostAddress(record));
    t.make = Ms(mark);
    {
        // Scoped so the INI file's teardown counts in the ini step and not the next.
        const ui::IniFile ini(skin + "\\VudoVez1.Ini");
        dialog->ReadOwnSection(0, ini, *frame);
        frame->LoadTxtRes();
    }
    t.ini = Ms(mark);
    dialog->BuildOwnStep(0, *frame);
    t.look = Ms(mark);
    dialog->BuildContent(*frame);
    t.layout = Ms(mark);
    ui::Form& form = dialog->Form();
    form.Show();
    form.Update();
    form.Repaint();
    t.show = Ms(mark);
    // The dialog, made on *frame, goes before the frame; both are timed together as the free step.
    dialog.reset();
    frame.reset();
    t.free = Ms(mark);
    return t;
}

}

void MeasureSetupSteps(HWND host, const std::string& skin)
{
    constexpr int Rounds = 11;
    std::printf("setup dialog, its build and teardown step by step (median of %d, ms)\n", Rounds);
    std::printf("  %-22s %7s %7s %7s %7s %7s %7s\n", "record", "make", "INI", "look", "layout", "show", "free");
    for (const int rows : {0, 40}) {
        e2e::SetupTree tree;
        preview::FillManyRowsSetup(tree, rows);
        // An untimed round first, so one-time costs stay out of the medians.
        TimeSteps(host, skin, tree.Record());
        std::vector<StepTimes> times;
        for (int i = 0; i < Rounds; ++i)
            times.push_back(TimeSteps(host, skin, tree.Record()));
        // Takes the median of one step through a member pointer; with 11 rounds it is sorted index
        // 5, the true middle.
        const auto median = [&](double StepTimes::*step) {
            std::vector<double> v;
            for (const StepTimes& t : times)
                v.push_back(t.*step);
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        std::printf("  %-22s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n",
                    rows ? "8 x 4 x 40 rows" : "every ItemCount 0", median(&StepTimes::make), median(&StepTimes::ini),
                    median(&StepTimes::look), median(&StepTimes::layout), median(&StepTimes::show),
                    median(&StepTimes::free));
    }
    std::fflush(stdout);
}
