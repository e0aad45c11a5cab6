#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogs/frame/DialogFrame.h"
#include "dialogs/frame/FrameContext.h"
#include "ui/Form.h"
#include "ui/Image.h"

namespace frametest {

// The smallest dialog on the frame: a background, two strip buttons and a size, with hooks the
// tests use to fail in the layout or to look at what the frame read.
class FrameTestDialog : public dialogs::FramedDialog {
public:
    FrameTestDialog(HWND parent, int width, int height);

    ui::Form& Form() override { return *form_; }
    void ReadOwnSection(int part, const ui::IniFile& ini, dialogs::FrameContext& frame) override;
    void BuildContent(dialogs::FrameContext& frame) override;
    void TakeResult(dialogs::FrameContext& frame) override;
    void BuildOwnStep(int part, dialogs::FrameContext& frame) override;
    void Draw(dialogs::FrameContext& frame) override;
    void PlaceWindow(dialogs::FrameContext& frame) override;

    ui::Image* BG = nullptr;
    ui::Image* Button1 = nullptr;
    ui::Image* Button2 = nullptr;

    // Set by the tests before the frame runs.
    static inline std::function<void(FrameTestDialog&, dialogs::FrameContext&)> OnContent;
    static inline int32_t* ResultTarget = nullptr;
    static inline int32_t Choice = 0;
    // The hooks of the build order that the frame's own tests watch; each may be empty.
    static inline std::function<void(FrameTestDialog&, dialogs::FrameContext&, int part)> OnOwnStep;
    static inline std::function<void(FrameTestDialog&, dialogs::FrameContext&)> OnDraw;
    static inline std::function<void(FrameTestDialog&, dialogs::FrameContext&)> OnPlaceWindow;
    static inline std::function<void(FrameTestDialog&, dialogs::FrameContext&)> OnResult;

    // What the last run saw, kept after the form is gone.
    static inline int FontHeight = 0;
    static inline unsigned FontStyle = 0;
    static inline bool SoundOn = false;
    static inline HWND LastWindow = nullptr;

private:
    std::unique_ptr<ui::Form> form_;
};

// A call of the test dialog as an export makes it.
dialogs::DialogCall TestCall(HWND parent, const char* resDir, uint8_t playsnd = 0, int width = 300, int height = 200);

// A shown top-level window standing in for the host's, 640 x 480 client area.
HWND HostWindow();

// The folder of the running program, without a trailing backslash.
std::string ProgramFolder();

// Runs action on another thread after milliseconds, while the frame runs on this one; an action
// whose time has not come when the object goes is dropped, so a generous closer costs nothing once
// the dialog has ended otherwise.
class Later {
public:
    Later(int milliseconds, std::function<void()> action);
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;

private:
    HANDLE thread_;
    HANDLE cancel_;
    int milliseconds_;
    std::function<void()> action_;
    static DWORD WINAPI Run(void* self);
};

// Closes the report box the way a user would, once it shows; returns its text.
std::string CloseReportBox(int timeoutMs = 10000);

// The whole of a file, empty when there is none.
std::string ReadFile(const std::string& path);

// The system beep setting of this session.
bool BeepOn();
void SetBeep(bool on);

// A fresh folder; its files are removed with it.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }
    void Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};

}
