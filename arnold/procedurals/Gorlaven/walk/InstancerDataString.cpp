#include "walk/InstancerDataString.h"

#include "callbacks/DataStringGrammar.h"

#include <vector>

std::string RewriteNamePrefix(const std::string& data, const std::string& prefix)
{
    const std::vector<DataToken> tokens = SplitDataString(data.c_str());
    bool found = false;
    bool hasValue = false;
    size_t valueIndex = 0;
    // A valued flag that ends the text without its value: an appended
    // "-nameprefix" would become its value, so the prefix goes before it.
    const DataToken* dangling = nullptr;
    size_t j = 0;
    while (j < tokens.size())
    {
        const DataFlag flag = DataFlagOf(tokens[j].text);
        if (!DataFlagTakesValue(flag))
        {
            ++j;
            continue;
        }
        if (flag == DataFlag::NamePrefix)
        {
            found = true;
            hasValue = j + 1 < tokens.size();
            valueIndex = j + 1;
        }
        if (j + 1 >= tokens.size())
            dangling = &tokens[j];
        j += 2;
    }
    if (!found && dangling)
        return data.substr(0, dangling->begin) + "-nameprefix " + prefix + " " + data.substr(dangling->begin);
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
    const DataToken& value = tokens[valueIndex];
    return data.substr(0, value.begin) + prefix + data.substr(value.end);
}
