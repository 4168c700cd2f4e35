/*
 * Runs a 64-bit hash over the bytes of a text and prints it as decimal or hexadecimal.
 */
#include "HashString.h"

#include <cstdio>

namespace common
{

uint64_t HashString(const std::string& text)
{
    uint64_t hash = 0x811c9dc5u;
    // As unsigned, byte 0xE9 adds 233 on every platform, never -23.
    for (unsigned char byte : text)
        hash = hash * 127u + byte;
    return hash;
}

std::string HashStringDecimal(const std::string& text)
{
    // Holds the longest value, 20 digits, and the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(HashString(text)));
    return buffer;
}

std::string HashStringHex(const std::string& text)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(HashString(text)));
    return buffer;
}

} // namespace common
