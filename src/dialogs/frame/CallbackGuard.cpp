#include "dialogs/frame/CallbackGuard.h"

#include <windows.h>

#include <csetjmp>

#include "core/Exception.h"
#include "dialogs/frame/FpuState.h"

namespace dialogs {

namespace {

constexpr struct {
    DWORD code;
    const char* message;
} FaultMessages[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "Division by zero"},
    {EXCEPTION_INT_OVERFLOW, "Integer overflow"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "Floating point division by zero"},
    {EXCEPTION_FLT_OVERFLOW, "Floating point overflow"},
    {EXCEPTION_FLT_UNDERFLOW, "Floating point underflow"},
    {EXCEPTION_FLT_INVALID_OPERATION, "Invalid floating point operation"},
    {EXCEPTION_STACK_OVERFLOW, "Stack overflow"},
    {EXCEPTION_PRIV_INSTRUCTION, "Privileged instruction"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "Illegal instruction"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "Range check error"},
};

struct Context {
    CallbackGuard* guard;
    void (*call)(void*);
    void* callContext;
};

// Kept out of line: its C++ handler must sit in a frame of its own, inside the structured one.
__attribute__((noinline)) void CatchingCall(void* raw)
{
    auto* context = static_cast<Context*>(raw);
    try {
        context->call(context->callContext);
    } catch (...) {
        context->guard->Catch();
    }
}

#if defined(__x86_64__)

// The filter of the frame below: every exception that reaches it ends the call. C++ exceptions
// of this library were caught further in, so what arrives here is a fault or a foreign exception.
thread_local Context* ActiveGuard = nullptr;

extern "C" LONG VudoCallbackFilter(EXCEPTION_POINTERS* pointers, void*)
{
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    ActiveGuard->guard->Fault(record->ExceptionCode, reinterpret_cast<uintptr_t>(record->ExceptionAddress),
                              record->NumberParameters > 0 ? record->ExceptionInformation[0] : 0,
                              record->NumberParameters > 1 ? record->ExceptionInformation[1] : 1);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Plain C-like body: a frame with cleanups would carry the C++ handler instead of ours.
__attribute__((noinline)) void SehCall(Context* context)
{
    Context* outer = ActiveGuard;
    ActiveGuard = context;
    __asm__ __volatile__(
        "\t.l_startw:\n"
        "\t.seh_handler __C_specific_handler, @except\n"
        "\t.seh_handlerdata\n"
        "\t.long 1\n"
        "\t.rva .l_startw, .l_endw, VudoCallbackFilter, .l_endw\n"
        "\t.text\n");
    CatchingCall(context);
    __asm__ __volatile__("\tnop\n\t.l_endw: nop\n");
    ActiveGuard = outer;
}

#elif defined(__i386__)

// A handler record on the thread's chain (fs:[0]); after a fault the frames above it are unwound
// and the call is left through the jump buffer.
struct SehRecord {
    SehRecord* previous;
    EXCEPTION_DISPOSITION(__cdecl* handler)(EXCEPTION_RECORD*, void*, CONTEXT*, void*);
    Context* context;
    jmp_buf jump;
};

EXCEPTION_DISPOSITION __cdecl SehHandler(EXCEPTION_RECORD* record, void* frame, CONTEXT*, void*)
{
    if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
        return ExceptionContinueSearch;
    auto* seh = static_cast<SehRecord*>(frame);
    seh->context->guard->Fault(record->ExceptionCode, reinterpret_cast<uintptr_t>(record->ExceptionAddress),
                               record->NumberParameters > 0 ? record->ExceptionInformation[0] : 0,
                               record->NumberParameters > 1 ? record->ExceptionInformation[1] : 1);
    RtlUnwind(frame, nullptr, record, nullptr);
    longjmp(seh->jump, 1);
}

__attribute__((noinline)) void SehCall(Context* context)
{
    SehRecord seh{};
    seh.handler = &SehHandler;
    seh.context = context;
    if (setjmp(seh.jump) == 0) {
        __asm__ __volatile__("movl %%fs:0, %0" : "=r"(seh.previous));
        __asm__ __volatile__("movl %0, %%fs:0" : : "r"(&seh) : "memory");
        CatchingCall(context);
    }
    // Read from memory: a register copy made after setjmp is lost by the jump.
    SehRecord* const previous = *static_cast<SehRecord* volatile*>(&seh.previous);
    __asm__ __volatile__("movl %0, %%fs:0" : : "r"(previous) : "memory");
}

#endif

}

// The host may call with a stack aligned to four bytes only.
__attribute__((force_align_arg_pointer)) bool CallbackGuard::RunRaw(RawCall call, void* callContext)
{
    failed_ = false;
    failure_ = {};
    Context context{this, call, callContext};
    const FpuState fpu = FpuState::Save();
    SehCall(&context);
    fpu.Restore();
    return !failed_;
}

void CallbackGuard::Catch()
{
    failed_ = true;
    failure_ = core::CaughtFailure::Current();
}

void CallbackGuard::Fault(uint32_t code, uintptr_t address, uintptr_t faultInfo0, uintptr_t faultInfo1)
{
    // The first fault is the one to report; a second can only come from leaving the first.
    if (failed_)
        return;
    failed_ = true;
    failure_ = {};
    failure_.exceptAddress = address;
    if (code == EXCEPTION_ACCESS_VIOLATION) {
        const auto kind = faultInfo0 == 0 ? core::AccessKind::Read : core::AccessKind::Write;
        failure_.message = core::Exception::AccessViolation(address, faultInfo1, kind).Message();
        return;
    }
    for (const auto& entry : FaultMessages)
        if (entry.code == code) {
            failure_.message = entry.message;
            return;
        }
    failure_.message = "External exception " + core::HexAddress(code);
}

}
