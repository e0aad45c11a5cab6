/*
 * Both buffers start empty, so if either formatting call fails, that part of the result is empty
 * and the text may be just the blank and the other part.
 */
#include "foundation/DateTimeText.h"

#include <windows.h>

namespace foundation {

std::string LocalDateTimeText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[128] = "";
    char time[128] = "";
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &now, nullptr, time, sizeof time);
    return std::string(date) + " " + time;
}

}
