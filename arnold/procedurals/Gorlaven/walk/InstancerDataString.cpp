#include "walk/InstancerDataString.h"

#include <cctype>
#include <vector>

namespace
{

struct Token
{
    size_t begin;
    size_t end;
};

// Blank-separated tokens with their places, as the data parser splits.
std::vector<Token> TokensOf(const std::string& data)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < data.size())
    {
        if (data[i] == ' ')
        {
            ++i;
            continue;
        }
        const size_t begin = i;
        while (i < data.size() && data[i] != ' ')
            ++i;
        tokens.push_back(Token{begin, i});
    }
    return tokens;
}

std::string Lowered(const std::string& text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

bool IsValuedFlag(const std::string& lowered)
{
    static const char* const flags[] = {"-frame",          "-fps",        "-filename",
                                        "-nameprefix",     "-objectpath", "-subditerations",
                                        "-subdivtype",     "-subdivadaptivemetric",
                                        "-subdivpixelerror", "-subdivuvsmoothing"};
    for (const char* flag : flags)
        if (lowered == flag)
            return true;
    return false;
}

} // namespace

std::string RewriteNamePrefix(const std::string& data, const std::string& prefix)
{
    const std::vector<Token> tokens = TokensOf(data);
    bool found = false;
    bool hasValue = false;
    size_t valueIndex = 0;
    size_t j = 0;
    while (j < tokens.size())
    {
        const std::string lowered = Lowered(data.substr(tokens[j].begin, tokens[j].end - tokens[j].begin));
        if (!IsValuedFlag(lowered))
        {
            ++j;
            continue;
        }
        if (lowered == "-nameprefix")
        {
            found = true;
            hasValue = j + 1 < tokens.size();
            valueIndex = j + 1;
        }
        j += 2;
    }
    if (!found)
    {
        std::string text = data;
        if (!text.empty() && text.back() != ' ')
            text += ' ';
        return text + "-nameprefix " + prefix;
    }
    if (!hasValue)
    {
        std::string text = data;
        if (text.back() != ' ')
            text += ' ';
        return text + prefix;
    }
    const Token& value = tokens[valueIndex];
    return data.substr(0, value.begin) + prefix + data.substr(value.end);
}
