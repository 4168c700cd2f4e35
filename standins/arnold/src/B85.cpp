/*
 * Turns 32-bit words into base-85 text and back. Encoding gives a word five digits, with short
 * forms for zero, 1.0f and runs. Decoding reads tokens from the lexer until the declared size is
 * reached, lays them out as bytes, and rebuilds words or narrower unsigned values from those. The
 * marks z, y and ! lie outside the digit range 36 to 120, so the first character tells the kind of
 * token. Decoders return false with the reason in why.
 */
#include "B85.h"

namespace standin
{
namespace
{

bool IsDigit85(int c) { return c >= 36 && c <= 120; }

/// Reads up to five digits; returns how many were read.
int ReadDigits(AssLexer& lex, uint64_t& value)
{
   // Five digits reach 85^5 - 1 = 4437053124, more than 32 bits can hold, hence the 64-bit value
   // and the range checks in ReadToken.
   value = 0;
   int n = 0;
   while (n < 5 && IsDigit85(lex.PeekRaw()))
   {
      value = value * 85 + static_cast<uint64_t>(lex.GetRaw() - 36);
      ++n;
   }
   return n;
}

/// One token of words (a group, a shortcut or a run) appended to out; for
/// a partial tail, its bytes (big-endian top bytes) appended to tail.
bool ReadToken(AssLexer& lex, size_t bytesLeft, std::vector<uint32_t>& out, std::vector<uint8_t>& tail,
               size_t maxWords, std::string& why)
{
   int c = lex.PeekRawSkippingSpace();
   if (c < 0)
   {
      why = "encoded array ends early";
      return false;
   }
   if (c == 'z' || c == 'y')
   {
      lex.GetRaw();
      out.push_back(c == 'z' ? 0u : 0x3F800000u);
      return true;
   }
   if (c == '!')
   {
      lex.GetRaw();
      uint64_t word = 0, count = 0;
      if (ReadDigits(lex, word) != 5 || ReadDigits(lex, count) != 5 || word > 0xFFFFFFFFull)
      {
         why = "malformed run in encoded array";
         return false;
      }
      // Checked before the insert, so that a wrong count cannot make the vector grow by billions
      // of words.
      if (count > maxWords)
      {
         why = "run longer than the array";
         return false;
      }
      out.insert(out.end(), static_cast<size_t>(count), static_cast<uint32_t>(word));
      return true;
   }
   if (!IsDigit85(c))
   {
      why = std::string("unexpected character '") + static_cast<char>(c) + "' in encoded array";
      return false;
   }
   uint64_t value = 0;
   int n = ReadDigits(lex, value);
   if (n == 5)
   {
      if (value > 0xFFFFFFFFull)
      {
         why = "encoded group out of range";
         return false;
      }
      out.push_back(static_cast<uint32_t>(value));
      return true;
   }
   // A partial tail group: k bytes as k+1 digits, padded with the top digit.
   size_t k = static_cast<size_t>(n - 1);
   // A short group is accepted only as the exact end of the data: two to four digits for the one
   // to three bytes still wanted.
   if (n < 2 || bytesLeft >= 4 || k != bytesLeft)
   {
      why = "truncated group in encoded array";
      return false;
   }
   // Padding with 84 makes up for the digits cut off. A last byte of 1 arrives as digits 0 and 27;
   // padding gives 17195499, whose top byte is 1, while padding with 0 would give 16581375 and a
   // top byte of 0.
   for (int i = n; i < 5; ++i)
      value = value * 85 + 84;
   for (size_t b = 0; b < k; ++b)
      tail.push_back(static_cast<uint8_t>((value >> (24 - 8 * b)) & 0xFF));
   return true;
}

/// Decodes `bytes` bytes into little-endian words (the last one partial).
bool DecodeBytes(AssLexer& lex, size_t bytes, std::vector<uint8_t>& data, std::string& why)
{
   std::vector<uint32_t> words;
   std::vector<uint8_t> tail;
   // Rounded up because the encoder writes whole words: 17 bytes allow 5 words, and the resize at
   // the end cuts the 3 surplus bytes.
   size_t maxWords = (bytes + 3) / 4;
   while (words.size() * 4 + tail.size() < bytes)
   {
      if (!tail.empty())
      {
         why = "data after the tail group of an encoded array";
         return false;
      }
      size_t have = words.size() * 4;
      if (!ReadToken(lex, bytes - have, words, tail, maxWords - words.size(), why))
         return false;
      if (words.size() > maxWords)
      {
         why = "encoded array longer than declared";
         return false;
      }
   }
   data.clear();
   for (uint32_t w : words)
      for (int b = 0; b < 4; ++b)
         data.push_back(static_cast<uint8_t>(w >> (8 * b)));
   data.insert(data.end(), tail.begin(), tail.end());
   data.resize(bytes);
   return true;
}

} // namespace

bool DecodeB85Words(AssLexer& lex, size_t words, std::vector<uint32_t>& out, std::string& why)
{
   std::vector<uint8_t> data;
   if (!DecodeBytes(lex, words * 4, data, why))
      return false;
   out.resize(words);
   for (size_t i = 0; i < words; ++i)
      out[i] = uint32_t(data[4 * i]) | uint32_t(data[4 * i + 1]) << 8 | uint32_t(data[4 * i + 2]) << 16 |
               uint32_t(data[4 * i + 3]) << 24;
   return true;
}

bool DecodeB85UInt(AssLexer& lex, size_t count, std::vector<uint32_t>& out, std::string& why)
{
   int letter = lex.PeekRawSkippingSpace();
   if (letter < 0)
   {
      why = "encoded array ends early";
      return false;
   }
   // The letter must be consumed before decoding starts, since B, C and F are also valid digits.
   lex.GetRaw();
   out.clear();
   if (letter == 'B')
   {
      std::vector<uint8_t> data;
      if (!DecodeBytes(lex, count, data, why))
         return false;
      out.assign(data.begin(), data.end());
      return true;
   }
   if (letter == 'C')
   {
      std::vector<uint8_t> data;
      // Read in whole words: 17 values need 34 bytes, so 36 are decoded.
      if (!DecodeBytes(lex, ((count * 2 + 3) / 4) * 4, data, why))
         return false;
      for (size_t i = 0; i < count; ++i)
         out.push_back(uint32_t(data[2 * i]) | uint32_t(data[2 * i + 1]) << 8);
      return true;
   }
   if (letter == 'F')
   {
      std::vector<uint32_t> words;
      if (!DecodeB85Words(lex, (count + 2) / 3, words, why))
         return false;
      // Three 10-bit values share a word, lowest bits first: value 4 is bits 10 to 19 of word 1.
      for (size_t i = 0; i < count; ++i)
         out.push_back((words[i / 3] >> (10 * (i % 3))) & 1023u);
      return true;
   }
   why = std::string("unknown packing letter '") + static_cast<char>(letter) + "' in encoded UINT array";
   return false;
}

std::string EncodeB85Words(const std::vector<uint32_t>& words)
{
   auto group = [](uint32_t w, std::string& s) {
      char d[5];
      // Filled from the back because each remainder is the lowest digit left; the word 1 becomes
      // $$$$%.
      for (int i = 4; i >= 0; --i)
      {
         d[i] = static_cast<char>(36 + w % 85);
         w /= 85;
      }
      s.append(d, 5);
   };
   std::string s;
   for (size_t i = 0; i < words.size();)
   {
      size_t run = 1;
      while (i + run < words.size() && words[i + run] == words[i])
         ++run;
      // A run costs 11 characters whatever its length, against 10 for two plain groups and 15 for
      // three.
      if (run >= 3)
      {
         s += '!';
         group(words[i], s);
         group(static_cast<uint32_t>(run), s);
         i += run;
         continue;
      }
      if (words[i] == 0)
         s += 'z';
      else if (words[i] == 0x3F800000u)
         s += 'y';
      else
         group(words[i], s);
      ++i;
   }
   return s;
}

} // namespace standin
