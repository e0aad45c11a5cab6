/*
 * Builds a lock name from the kind and a 64-bit FNV-1a hash of the path, folded so that paths
 * equal to the file system hash alike.
 */
#include "core/PathLockName.h"

#include <cstdint>
#include <cstdio>

namespace core {

std::string PathLockName(std::string_view kind, std::string_view fullPath)
{
    // FNV-1a over the folded path: a fixed-length name however long the path is.
    uint64_t hash = 14695981039346656037ull;
    for (char c : fullPath) {
        // Only ASCII A to Z are folded to lower case; all other bytes enter the hash unchanged.
        unsigned char folded = static_cast<unsigned char>(c == '/' ? '\\' : c);
        if (folded >= 'A' && folded <= 'Z')
            folded = static_cast<unsigned char>(folded - 'A' + 'a');
        hash = (hash ^ folded) * 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return "Local\\VudoVez1." + std::string(kind) + "." + digits;
}

}
