#include "node/MelText.h"

std::string MelStringLiteral(const std::string& text)
{
    std::string literal = "\"";
    for (char c : text)
    {
        if (c == '\\' || c == '"')
            literal += '\\';
        literal += c;
    }
    literal += '"';
    return literal;
}

std::string MelCall(const std::string& procedure, const std::vector<std::string>& arguments)
{
    std::string call = procedure + "(";
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        if (i > 0)
            call += ",";
        call += MelStringLiteral(arguments[i]);
    }
    return call + ")";
}
