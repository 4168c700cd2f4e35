/*
 * Splits scene text into tokens with a single cursor, m_state, which also counts lines. Next
 * serves words, strings and braces, while the raw calls read or skip encoded data from the same
 * position, so callers can switch between the two. Save and Restore rewind the cursor, but an
 * error message, once set, stays.
 */
#include "AssLexer.h"

namespace standin
{

// text is kept by reference and must outlive the lexer; file is copied.
AssLexer::AssLexer(const std::string& text, const std::string& file) : m_text(text), m_file(file) {}

namespace
{

bool IsSpace(char c)
{
   return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

bool AssLexer::Next(Token& token)
{
   const std::string& t = m_text;
   size_t& pos = m_state.pos;
   for (;;)
   {
      while (pos < t.size() && IsSpace(t[pos]))
      {
         if (t[pos] == '\n')
            ++m_state.line;
         ++pos;
      }
      if (pos < t.size() && t[pos] == '#')
      {
         while (pos < t.size() && t[pos] != '\n')
            ++pos;
         continue;
      }
      break;
   }
   if (pos >= t.size())
      return false;
   token.text.clear();
   token.quoted = false;
   token.line = m_state.line;
   // lastTokenLine starts at 0, so the first token of the text counts as a line start too.
   token.lineStart = m_state.lastTokenLine != m_state.line;
   m_state.lastTokenLine = m_state.line;
   char c = t[pos];
   if (c == '{' || c == '}')
   {
      token.text = c;
      ++pos;
      return true;
   }
   if (c == '"')
   {
      token.quoted = true;
      ++pos;
      while (pos < t.size() && t[pos] != '"')
      {
         char ch = t[pos++];
         // Just a quote or a backslash can be escaped; in \n both characters stay.
         if (ch == '\\' && pos < t.size() && (t[pos] == '"' || t[pos] == '\\'))
            ch = t[pos++];
         else if (ch == '\n')
            ++m_state.line;
         token.text += ch;
      }
      if (pos >= t.size())
      {
         m_error = "unterminated string";
         return false;
      }
      ++pos; // closing quote
      // After a string spanning lines, what follows its closing quote is not a line start.
      m_state.lastTokenLine = m_state.line;
      return true;
   }
   size_t start = pos;
   // A word ends at white space alone, so "a}" is one token.
   while (pos < t.size() && !IsSpace(t[pos]))
      ++pos;
   token.text.assign(t, start, pos - start);
   return true;
}

int AssLexer::PeekRawSkippingSpace()
{
   while (m_state.pos < m_text.size() && IsSpace(m_text[m_state.pos]))
   {
      if (m_text[m_state.pos] == '\n')
         ++m_state.line;
      ++m_state.pos;
   }
   return PeekRaw();
}

int AssLexer::PeekRaw() const
{
   // The cast keeps bytes above 127 apart from -1.
   return m_state.pos < m_text.size() ? static_cast<unsigned char>(m_text[m_state.pos]) : -1;
}

int AssLexer::GetRaw()
{
   if (m_state.pos >= m_text.size())
      return -1;
   char c = m_text[m_state.pos++];
   if (c == '\n')
      ++m_state.line;
   m_state.lastTokenLine = m_state.line;
   return static_cast<unsigned char>(c);
}

void AssLexer::SkipLine()
{
   while (m_state.pos < m_text.size() && m_text[m_state.pos] != '\n')
      ++m_state.pos;
}

void AssLexer::SkipEncodedData()
{
   size_t p = m_state.pos;
   while (p < m_text.size() && m_text[p] != '\n' && IsSpace(m_text[p]))
      ++p;
   if (p >= m_text.size() || m_text[p] == '\n')
      PeekRawSkippingSpace();
   SkipLine();
}

} // namespace standin
