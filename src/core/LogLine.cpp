/*
 * Formats the error log's timestamp and builds one log line around it.
 */
#include "core/LogLine.h"

#include <cstdio>

namespace core {

namespace {

const char* const WeekDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <typename T, std::size_t N>
const char* Pick(T (&names)[N], int index)
{
    return index >= 0 && index < int(N) ? names[index] : "???";
}

int Clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

}

std::string TimeText(const std::tm& local)
{
    char text[32];
    // Each number is clamped to its field's width, so the text is at most 24 characters and fits
    // the buffer; a negative value prints as 00.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d", Pick(WeekDays, local.tm_wday),
                  Pick(Months, local.tm_mon), Clamp(local.tm_mday, 0, 99), Clamp(local.tm_hour, 0, 99),
                  Clamp(local.tm_min, 0, 99), Clamp(local.tm_sec, 0, 99),
                  Clamp(local.tm_year + 1900, 0, 9999));
    return text;
}

std::string ComposeLogLine(const std::tm& local, std::string_view version, std::string_view message)
{
    std::string line;
    // 40 covers the fixed parts: 7 bytes of marker and tab, up to 24 of time, two tabs and CR LF.
    line.reserve(40 + version.size() + message.size());
    line += ":::>>>\t";
    line += TimeText(local);
    line += '\t';
    line += version;
    line += '\t';
    line += message;
    line += "\r\n";
    return line;
}

}
