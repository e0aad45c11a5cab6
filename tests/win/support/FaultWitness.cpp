#include "FaultWitness.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string_view>
#include <utility>

#include "core/Exception.h"

namespace faultwitness {

namespace {

// The library's names of the exceptions that the witness's faults arrive as, on Windows and under
// the emulator. Another code is expected as a foreign exception; should the library have a name for
// it, the test fails and shows both texts.
constexpr std::pair<DWORD, const char*> FaultNames[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "Division by zero"},
    {EXCEPTION_FLT_INVALID_OPERATION, "Invalid floating point operation"},  // emulated division by zero
    {EXCEPTION_ILLEGAL_INSTRUCTION, "Illegal instruction"},                 // emulated access violation
};

// The witness armed on this thread: where to keep the record and where to go on after the fault.
struct Armed {
    PlatformFault* record = nullptr;
    void* landing = nullptr;
};
thread_local Armed Current;

// Keeps the record of the armed thread's fault and resumes after the faulting instruction; the
// faults below touch neither the stack nor anything else the compiler relies on.
LONG CALLBACK Keep(EXCEPTION_POINTERS* pointers)
{
    if (!Current.record)
        return EXCEPTION_CONTINUE_SEARCH;
    const EXCEPTION_RECORD& raised = *pointers->ExceptionRecord;
    PlatformFault& kept = *Current.record;
    Current.record = nullptr;
    kept.code = raised.ExceptionCode;
    kept.codeAddress = reinterpret_cast<uintptr_t>(raised.ExceptionAddress);
    kept.parameters = raised.NumberParameters;
    for (DWORD i = 0; i < raised.NumberParameters && i < 2; ++i)
        kept.information[i] = raised.ExceptionInformation[i];
#if defined(__x86_64__)
    pointers->ContextRecord->Rip = reinterpret_cast<DWORD64>(Current.landing);
#else
    pointers->ContextRecord->Eip = reinterpret_cast<DWORD>(Current.landing);
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

// Stores the address of label 1 (right after the faulting instruction) in *landing.
#if defined(__x86_64__)
#define VUDO_STORE_LANDING "leaq 1f(%%rip), %%rax\n\tmovq %%rax, (%[landing])\n\t"
#else
#define VUDO_STORE_LANDING "movl $1f, (%[landing])\n\t"
#endif

__attribute__((noinline)) void RaiseRead(uintptr_t address, void** landing)
{
    __asm__ __volatile__(VUDO_STORE_LANDING "movl (%[address]), %%eax\n1:"
                         :
                         : [landing] "r"(landing), [address] "r"(address)
                         : "eax", "memory");
}

__attribute__((noinline)) void RaiseWrite(uintptr_t address, void** landing)
{
    __asm__ __volatile__(VUDO_STORE_LANDING "movl $1, (%[address])\n1:"
                         :
                         : [landing] "r"(landing), [address] "r"(address)
                         : "eax", "memory");
}

__attribute__((noinline)) void RaiseDivisionByZero(uintptr_t, void** landing)
{
    __asm__ __volatile__(VUDO_STORE_LANDING "xorl %%edx, %%edx\n\tmovl $10, %%eax\n\tdivl %[divisor]\n1:"
                         :
                         : [landing] "r"(landing), [divisor] "r"(0u)
                         : "eax", "edx", "memory");
}

#undef VUDO_STORE_LANDING

constexpr void (*Raisers[])(uintptr_t, void**) = {RaiseRead, RaiseWrite, RaiseDivisionByZero};

// Owns the registration of the handler for the time of one fault.
class KeepingHandler {
public:
    KeepingHandler() : handle_(AddVectoredExceptionHandler(1, &Keep)) {}
    ~KeepingHandler() { RemoveVectoredExceptionHandler(handle_); }
    KeepingHandler(const KeepingHandler&) = delete;
    KeepingHandler& operator=(const KeepingHandler&) = delete;

private:
    void* handle_;
};

// A fault's text around its code address; codeShown is false for faults named without one.
struct Shape {
    std::string before;
    bool codeShown = false;
    std::string after;
};

Shape ShapeOf(const PlatformFault& fault)
{
    if (fault.code == EXCEPTION_ACCESS_VIOLATION && fault.parameters >= 2) {
        const char* kind = fault.information[0] == 0 ? "Read" : "Write";
        return {"Access violation at address ", true,
                std::string(". ") + kind + " of address " + core::HexAddress(fault.information[1])};
    }
    for (const auto& [code, name] : FaultNames)
        if (code == fault.code)
            return {name, false, ""};
    return {"External exception " + core::HexAddress(fault.code), false, ""};
}

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}

std::string PlatformFault::Message(uintptr_t raisedAt) const
{
    const Shape shape = ShapeOf(*this);
    return shape.before + (shape.codeShown ? core::HexAddress(raisedAt) : "") + shape.after;
}

bool PlatformFault::Opens(std::string_view text, std::string_view head) const
{
    if (text.substr(0, head.size()) != head)
        return false;
    text.remove_prefix(head.size());
    const Shape shape = ShapeOf(*this);
    const std::regex pattern(Escaped(shape.before) + (shape.codeShown ? "[0-9A-F]{8,16}" : "") + Escaped(shape.after));
    return std::regex_search(text.begin(), text.end(), pattern, std::regex_constants::match_continuous);
}

PlatformFault Witness(Fault fault, uintptr_t address)
{
    PlatformFault kept;
    {
        KeepingHandler handler;
        Current.record = &kept;
        Raisers[static_cast<int>(fault)](address, &Current.landing);
        Current.record = nullptr;
    }
    if (kept.code == 0)
        ADD_FAILURE() << "the witness's own fault did not come";
    return kept;
}

}
