// The four INI service exports. Each runs in two stages: taking the arguments out of host
// memory (a failure gives 1), then the INI work, which begins with the "$INFO$" stamp (a failure
// gives 2). No exception leaves; the code is the only report.
#include "VudoVez1Api.h"
#include "foundation/DateTimeText.h"
#include "foundation/DllVersion.h"
#include "foundation/HostAddress.h"
#include "core/IniNumber.h"
#include "foundation/ProcessHostMemory.h"
#include "foundation/ProfileFile.h"

#include <string>

using foundation::HostAddress;

namespace {

// These are the codes handed back to the host; TooLong comes only from _ReadStrFromINI.
constexpr int32_t Done = 0;
constexpr int32_t ArgumentsFailed = 1;
constexpr int32_t IniFailed = 2;
constexpr int32_t TooLong = 3;

struct IniPlace {
    std::string path;
    std::string section;
    std::string key;
};

// All three texts are read in the argument stage, so a read that throws here gives ArgumentsFailed
// before any INI file is touched.
IniPlace TakePlace(const core::HostMemory& memory, const char* path, const char* section, const char* key)
{
    return {memory.ReadText(HostAddress(path)), memory.ReadText(HostAddress(section)),
            memory.ReadText(HostAddress(key))};
}

// The three $INFO$ keys are written on every call, reads included, before the caller's own key is
// touched.
foundation::ProfileFile StampedFile(const IniPlace& place, const char* operation)
{
    foundation::ProfileFile ini(place.path);
    ini.WriteString("$INFO$", "DLLVERSION", foundation::GetDllVersion());
    ini.WriteString("$INFO$", "WRITEDATETIME", foundation::LocalDateTimeText());
    ini.WriteString("$INFO$", "LASTOPERATION", operation);
    return ini;
}

// Two separate try blocks keep the codes apart: anything thrown by take gives 1, anything thrown
// by work gives 2, and otherwise work's own return value is passed on.
template <typename Take, typename Work>
int32_t RunStages(Take take, Work work)
{
    try {
        take();
    } catch (...) {
        return ArgumentsFailed;
    }
    try {
        return work();
    } catch (...) {
        return IniFailed;
    }
}

}

extern "C" int32_t __cdecl _WriteIntToINI(const char* iniPath, const char* section, const char* key, int32_t value)
{
    foundation::ProcessHostMemory memory;
    IniPlace place;
    // The place is read into the outer variable so the work lambda can use it. The int value needs
    // no read from host memory.
    return RunStages([&] { place = TakePlace(memory, iniPath, section, key); },
                     [&] {
                         StampedFile(place, "WriteIntToINI").WriteString(place.section, place.key, std::to_string(value));
                         return Done;
                     });
}

extern "C" int32_t __cdecl _WriteStrToINI(const char* iniPath, const char* section, const char* key,
                                          const char* value)
{
    foundation::ProcessHostMemory memory;
    IniPlace place;
    std::string text;
    return RunStages(
        [&] {
            place = TakePlace(memory, iniPath, section, key);
            text = memory.ReadText(HostAddress(value));
        },
        [&] {
            StampedFile(place, "WriteStrToINI").WriteString(place.section, place.key, text);
            return Done;
        });
}

extern "C" int32_t __cdecl _ReadIntFromINI(const char* iniPath, const char* section, const char* key, int32_t* result,
                                           int32_t defaultValue)
{
    foundation::ProcessHostMemory memory;
    IniPlace place;
    return RunStages(
        [&] {
            place = TakePlace(memory, iniPath, section, key);
            // The default is stored in the result before any INI work, so a failure in the INI
            // stage still leaves the host holding the default.
            memory.Write32(HostAddress(result), 0, static_cast<uint32_t>(defaultValue));
        },
        [&] {
            const std::string text = StampedFile(place, "ReadIntFromINI").ReadString(place.section, place.key, "");
            // A key that is missing (read as "") or a text the parser rejects falls back to the
            // default.
            const int32_t value = core::ParseIniInteger(text).value_or(defaultValue);
            memory.Write32(HostAddress(result), 0, static_cast<uint32_t>(value));
            return Done;
        });
}

extern "C" int32_t __cdecl _ReadStrFromINI(const char* iniPath, const char* section, const char* key, char* buffer,
                                           int32_t maxChars, const char* defaultText)
{
    foundation::ProcessHostMemory memory;
    IniPlace place;
    std::string fallback;
    return RunStages(
        [&] {
            place = TakePlace(memory, iniPath, section, key);
            // The default text is read in the argument stage, so a default pointer that cannot be
            // read gives 1 even when the key exists.
            fallback = memory.ReadText(HostAddress(defaultText));
        },
        [&] {
            const std::string text =
                StampedFile(place, "ReadStrFromINI").ReadString(place.section, place.key, fallback);
            // A negative maximum leaves no room even for the NUL: nothing is written then.
            if (maxChars < 0)
                return TooLong;
            // A text longer than maxChars is not written: with maxChars 5, "hello" passes, while
            // "hello!" leaves only a 0 in the first byte and returns TooLong.
            if (text.size() > static_cast<size_t>(maxChars)) {
                memory.Write8(HostAddress(buffer), 0, 0);
                return TooLong;
            }
            memory.WriteText(HostAddress(buffer), 0, text);
            return Done;
        });
}
