#pragma once
// The project's string hash: keys of the file and node caches, viewport colour seeds.

#include <cstdint>
#include <string>

namespace common
{

// 64-bit multiplicative hash: starts at 0x811c9dc5 and, for each byte taken as
// unsigned, becomes hash * 127 + byte, wrapping modulo 2^64. No final mixing.
uint64_t HashString(const std::string& text);

// The hash printed as an unsigned decimal number (file-cache keys).
std::string HashStringDecimal(const std::string& text);

// The hash printed in lower-case hexadecimal without prefix or leading zeros
// (node-cache keys).
std::string HashStringHex(const std::string& text);

} // namespace common

using common::HashString;
using common::HashStringDecimal;
using common::HashStringHex;
