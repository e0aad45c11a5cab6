/*
 * Constructs library exceptions and formats addresses as hex. AccessViolation composes its message
 * from two formatted addresses. It stores the code address as the exception's address and leaves
 * the help context at 0.
 */
#include "core/Exception.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

namespace core {

Exception::Exception(std::string className, std::string message, uintptr_t address, int32_t helpContext)
    : className_(std::move(className)), message_(std::move(message)), address_(address), helpContext_(helpContext)
{
}

Exception Exception::AccessViolation(uintptr_t codeAddress, uintptr_t dataAddress, AccessKind kind)
{
    std::string message = "Access violation at address " + HexAddress(codeAddress) + ". ";
    message += kind == AccessKind::Read ? "Read of address " : "Write of address ";
    message += HexAddress(dataAddress);
    return Exception("EAccessViolation", std::move(message), codeAddress);
}

std::string HexAddress(uintptr_t address)
{
    char text[2 * sizeof(uintptr_t) + 1];
    // "%08" pads to at least eight digits. The buffer holds two digits per byte plus the
    // terminator, so a full-width address fits.
    std::snprintf(text, sizeof text, "%08" PRIXPTR, address);
    return text;
}

}
