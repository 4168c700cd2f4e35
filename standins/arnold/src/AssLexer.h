// Tokens of scene-file text: bare words, quoted strings, braces; "#"
// comments to the end of the line.
#pragma once

#include <string>

namespace standin
{

class AssLexer
{
public:
   struct Token
   {
      std::string text;
      bool quoted = false;
      int line = 0;
      /// First token of its line.
      bool lineStart = false;
   };

   struct State
   {
      size_t pos = 0;
      int line = 1;
      int lastTokenLine = 0;
   };

   AssLexer(const std::string& text, const std::string& file);

   /// Next token; false at the end or on an error (see Error()).
   bool Next(Token& token);
   State Save() const { return m_state; }
   void Restore(const State& s) { m_state = s; }
   int Line() const { return m_state.line; }
   /// Characters not read yet.
   size_t Remaining() const { return m_text.size() - m_state.pos; }
   const std::string& File() const { return m_file; }
   /// Set when a token was malformed (an unterminated string).
   const std::string& Error() const { return m_error; }

   // Raw access for encoded arrays.
   /// Skips blanks and line breaks; the next character or -1.
   int PeekRawSkippingSpace();
   int PeekRaw() const;
   int GetRaw();
   /// Skips the rest of the current line.
   void SkipLine();
   /// Skips encoded data: the rest of this line, or the next line when
   /// this one has nothing more.
   void SkipEncodedData();

private:
   const std::string& m_text;
   std::string m_file;
   State m_state;
   std::string m_error;
};

} // namespace standin
