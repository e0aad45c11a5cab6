#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace core {

enum class AccessKind { Read, Write };

// The one exception type of the library. Failure reports print its class name, message and the
// code address it was raised at, so each carries all three (and the help-context number the
// short report form shows).
class Exception : public std::exception {
public:
    Exception(std::string className, std::string message, uintptr_t address = 0, int32_t helpContext = 0);

    // "Access violation at address <code>. Read of address <data>" (or "Write of address").
    static Exception AccessViolation(uintptr_t codeAddress, uintptr_t dataAddress, AccessKind kind);

    const std::string& ClassName() const { return className_; }
    const std::string& Message() const { return message_; }
    uintptr_t Address() const { return address_; }
    int32_t HelpContext() const { return helpContext_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string className_;
    std::string message_;
    uintptr_t address_;
    int32_t helpContext_;
};

// An address as at least eight upper-case hex digits (exactly eight in the 32-bit library).
std::string HexAddress(uintptr_t address);

}
