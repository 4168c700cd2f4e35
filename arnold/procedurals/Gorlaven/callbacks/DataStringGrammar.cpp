#include "callbacks/DataStringGrammar.h"

#include <cctype>

namespace
{

const struct
{
    const char* name;
    DataFlag flag;
} kFlags[] = {
    {"-filename", DataFlag::Filename},
    {"-objectpath", DataFlag::ObjectPath},
    {"-nameprefix", DataFlag::NamePrefix},
    {"-frame", DataFlag::Frame},
    {"-fps", DataFlag::Fps},
    {"-excludexform", DataFlag::ExcludeXform},
    {"-subditerations", DataFlag::SubdIterations},
    {"-subdivtype", DataFlag::SubdivType},
    {"-subdivadaptivemetric", DataFlag::SubdivAdaptiveMetric},
    {"-subdivpixelerror", DataFlag::SubdivPixelError},
    {"-subdivuvsmoothing", DataFlag::SubdivUvSmoothing},
};

} // namespace

std::string LoweredToken(const std::string& token)
{
    std::string lowered(token);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::vector<DataToken> SplitDataString(const char* data)
{
    std::vector<DataToken> tokens;
    if (!data)
        return tokens;
    const std::string text(data);
    size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == ' ')
        {
            ++i;
            continue;
        }
        const size_t begin = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        tokens.push_back(DataToken{text.substr(begin, i - begin), begin, i});
    }
    return tokens;
}

DataFlag DataFlagOf(const std::string& token)
{
    const std::string lowered = LoweredToken(token);
    for (const auto& entry : kFlags)
        if (lowered == entry.name)
            return entry.flag;
    return DataFlag::None;
}

bool DataFlagTakesValue(DataFlag flag)
{
    return flag != DataFlag::None && flag != DataFlag::ExcludeXform;
}

const char* DataFlagNames()
{
    return "-filename, -objectpath, -nameprefix, -frame, -fps, -excludexform, -subditerations, -subdivtype, "
           "-subdivadaptivemetric, -subdivpixelerror, -subdivuvsmoothing";
}
