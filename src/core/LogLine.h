#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace core {

// ctime's text without the newline, but with the day always two digits: "Mon Dec 07 09:05:01 2026".
std::string TimeText(const std::tm& local);

// One line of the error log: ":::>>>" TAB time TAB version TAB message CR LF. The message is kept
// byte for byte, line breaks and percent signs included.
std::string ComposeLogLine(const std::tm& local, std::string_view version, std::string_view message);

}
