/*
 * Wraps the system EDIT control. Its text lives in text_ while no window exists and is put into
 * the window when it is made; once it exists, the window holds the text and text_ records the last
 * text seen. Typing arrives as EN_CHANGE notices, while SetText calls Changed directly,
 * settingText_ hiding the system's notice in between, so OnChange runs once per real change.
 */
#include "ui/Edit.h"

namespace ui {

Edit::Edit() : Edit(false) {}

Edit::Edit(bool multiLine) : NativeControl("EDIT"), multiLine_(multiLine)
{
    SetColorDefault(Colors::Window, false);
    SetTabStop(true);
}

DWORD Edit::Style() const
{
    DWORD style = ES_AUTOHSCROLL | ES_LEFT;
    if (readOnly_)
        style |= ES_READONLY;
    return style;
}

DWORD Edit::ExStyle() const
{
    return border_ ? WS_EX_CLIENTEDGE : 0;
}

void Edit::HandleCreated()
{
    // The flag keeps the notice from this initial text from reaching Changed, since text_ already
    // holds it.
    settingText_ = true;
    SetWindowTextA(Handle(), text_.c_str());
    settingText_ = false;
    SendMessageA(Handle(), EM_SETLIMITTEXT, WPARAM(maxLength_), 0);
}

std::string Edit::Text() const
{
    if (!HandleAllocated())
        return text_;
    // One extra character leaves room for the terminator; the string is then cut to the count
    // actually copied.
    std::string text(size_t(GetWindowTextLengthA(Handle())) + 1, '\0');
    text.resize(size_t(GetWindowTextA(Handle(), text.data(), int(text.size()))));
    return text;
}

void Edit::SetText(const std::string& text)
{
    if (text == Text())
        return;
    if (HandleAllocated()) {
        // The system's own notice of the change is left out: OnChange runs once, here.
        settingText_ = true;
        SetWindowTextA(Handle(), text.c_str());
        settingText_ = false;
    }
    // Without a window this alone stores the text and runs OnChange.
    Changed(text);
}

void Edit::SetMaxLength(int maxLength)
{
    // A negative length is stored as 0, meaning no limit.
    maxLength_ = maxLength < 0 ? 0 : maxLength;
    if (HandleAllocated())
        SendMessageA(Handle(), EM_SETLIMITTEXT, WPARAM(maxLength_), 0);
}

void Edit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (HandleAllocated())
        SendMessageA(Handle(), EM_SETREADONLY, readOnly, 0);
}

void Edit::SelectAll()
{
    if (HandleAllocated())
        SendMessageA(Handle(), EM_SETSEL, 0, -1);
}

int Edit::SelStart() const
{
    DWORD start = 0;
    if (HandleAllocated())
        SendMessageA(Handle(), EM_GETSEL, WPARAM(&start), 0);
    return int(start);
}

void Edit::SetSelStart(int start)
{
    if (HandleAllocated())
        SendMessageA(Handle(), EM_SETSEL, WPARAM(start), LPARAM(start));
}

void Edit::Changed(std::string text)
{
    // Some systems also report a keystroke that the length limit refused.
    if (text == text_)
        return;
    text_ = std::move(text);
    // The handler is copied and the copy is called, so it still runs whole if it reassigns
    // OnChange.
    if (auto handler = OnChange)
        handler(*this);
}

bool Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_SETFOCUS) {
        NativeControl::HandleMessage(message, wParam, lParam, result);
        // The base handling runs first, then the system's default, whose result is returned.
        result = DefaultHandling(message, wParam, lParam);
        // A pressed left button gives a negative key state, so a focus got by clicking selects
        // nothing.
        if (autoSelect_ && !multiLine_ && GetKeyState(VK_LBUTTON) >= 0)
            SelectAll();
        return true;
    }
    return NativeControl::HandleMessage(message, wParam, lParam, result);
}

bool Edit::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_COMMAND) {
        if (HIWORD(wParam) == EN_CHANGE && !settingText_)
            Changed(Text());
        return false;
    }
    return NativeControl::HandleNotification(message, wParam, lParam, result);
}

}
