#pragma once
#include <windows.h>

#include <string>

namespace foundation {

// Replaces the clipboard's content with the text as CF_TEXT. False when the clipboard could not
// be had (another program may hold it for a moment; a few tries are made).
bool PutTextOnClipboard(HWND owner, const std::string& text);

}
