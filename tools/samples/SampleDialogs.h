#pragma once
// Every window of the library with a sample record of its own, called through the export's address
// as a host that loaded the library calls it. Shared by the preview host and the dialog benchmark.
#include <windows.h>

#include <functional>
#include <span>
#include <string>

namespace preview {

struct SampleCall {
    HWND host = nullptr;
    std::string skin;
    std::string game;  // the sample game's folder (InstallSampleGame)
    // Receives what the host learnt from the call (its result, the record written back); may be empty.
    std::function<void(const std::string&)> report;
};

enum class SampleKind { Dialog, ReportBox };

struct Sample {
    const char* name;
    const char* exportName;
    SampleKind kind;
    // Calls the export at proc with the sample record; returns when the window closed.
    void (*open)(FARPROC proc, const SampleCall& call);
    // Run on the shown window before the preview saves it.
    void (*prepare)(HWND window) = nullptr;
};

// In the preview's order; an export may have several samples (the first is its plain one).
std::span<const Sample> Samples();

}
