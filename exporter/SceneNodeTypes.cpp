#include "SceneNodeTypes.h"

#include <ai.h>

#include <algorithm>
#include <cctype>

namespace
{

struct Token
{
    std::string text;
    bool quoted = false;
};

// Splits scene text into bare words, quoted strings and braces.
class Tokens
{
public:
    explicit Tokens(const std::string& text) : m_text(text) {}

    bool Next(Token& token)
    {
        token = Token();
        for (;;)
        {
            while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                ++m_pos;
            if (m_pos >= m_text.size())
                return false;
            if (m_text[m_pos] != '#')
                break;
            while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                ++m_pos;
        }
        const char c = m_text[m_pos];
        if (c == '{' || c == '}')
        {
            token.text = std::string(1, c);
            ++m_pos;
            return true;
        }
        if (c == '"')
        {
            token.quoted = true;
            for (++m_pos; m_pos < m_text.size() && m_text[m_pos] != '"'; ++m_pos)
            {
                if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size())
                    ++m_pos;
                token.text += m_text[m_pos];
            }
            ++m_pos; // the closing quote (or the end)
            return true;
        }
        while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != '{' && m_text[m_pos] != '}' && m_text[m_pos] != '"')
            token.text += m_text[m_pos++];
        return true;
    }

private:
    const std::string& m_text;
    std::string::size_type m_pos = 0;
};

} // namespace

std::vector<std::string> SceneNodeTypes(const std::string& text)
{
    std::vector<std::string> types;
    Tokens tokens(text);
    Token token, previous;
    int depth = 0;
    bool afterInclude = false;
    while (tokens.Next(token))
    {
        if (!token.quoted && token.text == "{")
        {
            if (depth == 0 && !previous.quoted && !previous.text.empty() && previous.text != "}" &&
                std::find(types.begin(), types.end(), previous.text) == types.end())
                types.push_back(previous.text);
            ++depth;
        }
        else if (!token.quoted && token.text == "}")
            depth = depth > 0 ? depth - 1 : 0;
        // An include's file name is no type, even when a block follows it.
        if (depth == 0 && afterInclude)
        {
            afterInclude = false;
            previous = Token();
            continue;
        }
        afterInclude = depth == 0 && !token.quoted && token.text == "include";
        previous = token;
    }
    return types;
}

std::vector<std::string> UnknownNodeTypes(const std::vector<std::string>& types)
{
    std::vector<std::string> unknown;
    for (const std::string& type : types)
        if (!AiNodeEntryLookUp(type.c_str()))
            unknown.push_back(type);
    return unknown;
}
