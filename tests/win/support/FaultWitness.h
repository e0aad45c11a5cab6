#pragma once
// An independent witness of how this platform describes a processor fault. The test raises the
// fault itself, under a handler of its own, and keeps the exception record the platform delivered;
// a test of the library's fault report then expects the text made from that record. On Windows the
// record is an access violation with the data address, so the test asserts exactly that; where the
// platform describes the fault otherwise (32-bit programs under an emulator get an illegal
// instruction, without a data address), the test asserts the library reports that same
// description, and a missing or wrong report fails everywhere.
#include <cstdint>
#include <string>
#include <string_view>

namespace faultwitness {

enum class Fault {
    Read,            // a read of the given address
    Write,           // a write of the given address
    DivisionByZero,  // an unsigned integer division by zero (no address)
};

// What the platform delivered for the fault: the fields of its exception record.
struct PlatformFault {
    uint32_t code = 0;          // 0 when no exception came
    uintptr_t codeAddress = 0;  // where the platform says it was raised
    uint32_t parameters = 0;
    uintptr_t information[2] = {};

    // The library's text for this fault raised at raisedAt (the test's own fault ran elsewhere).
    std::string Message(uintptr_t raisedAt) const;
    // True when text opens with head and then Message for some code address: for reports whose
    // fault address the test does not know.
    bool Opens(std::string_view text, std::string_view head = {}) const;
};

// Raises the fault on this thread and returns the record; a fault that does not come is a test
// failure.
PlatformFault Witness(Fault fault, uintptr_t address = 0);

}
