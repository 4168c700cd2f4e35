// The base-85 encoding of scene-file arrays: 32-bit little-endian words as
// five digits '$'..'x', 'z' = 0, 'y' = 1.0f, '!' word count = a run.
#pragma once

#include "AssLexer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace standin
{

/// Decodes `words` 32-bit words; false with a reason on malformed text.
bool DecodeB85Words(AssLexer& lex, size_t words, std::vector<uint32_t>& out, std::string& why);

/// Decodes an unsigned array: a packing letter (B 8-bit, C 16-bit, F
/// 10-bit) and its words; `count` values.
bool DecodeB85UInt(AssLexer& lex, size_t count, std::vector<uint32_t>& out, std::string& why);

/// Encodes words, with runs of three or more as '!' groups.
std::string EncodeB85Words(const std::vector<uint32_t>& words);

} // namespace standin
