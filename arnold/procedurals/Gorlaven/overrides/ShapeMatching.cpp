#include "overrides/ShapeMatching.h"

#include "callbacks/ProcArgs.h"

#include <PathUtil.h>

#include <algorithm>

namespace
{

bool IsTag(const std::string& key, const TagList& tags)
{
    return std::find(tags.begin(), tags.end(), key) != tags.end();
}

} // namespace

std::vector<std::string> ObjectKeyMatches(const std::string& fullName, const std::vector<std::string>& keys,
                                          const TagList& tags)
{
    std::vector<std::string> matches;
    bool pathOrPatternHit = false;
    for (const std::string& key : keys)
    {
        if (key.find('/') != std::string::npos)
        {
            if (PathContainsPath(fullName, key))
            {
                pathOrPatternHit = true;
                matches.push_back(key);
            }
        }
        else if (MatchPattern(fullName, key))
        {
            pathOrPatternHit = true;
            matches.push_back(key);
        }
        else if (!pathOrPatternHit && IsTag(key, tags))
            matches.push_back(key);
    }
    return matches;
}

std::vector<std::string> ShapeNameMatches(const std::string& nodeName, const std::vector<std::string>& keys,
                                          const TagList& tags)
{
    std::vector<std::string> matches;
    for (const std::string& key : keys)
    {
        if (nodeName.find(key) != std::string::npos || IsTag(key, tags) || MatchPattern(nodeName, key))
            matches.push_back(key);
    }
    return matches;
}

AtNode* FindDisplacement(const std::string& fullName, const TagList& tags, const ProcArgs& args)
{
    if (!args.hasDisplacements)
        return nullptr;
    std::vector<std::string> keys;
    keys.reserve(args.displacements.size());
    for (const auto& entry : args.displacements)
        keys.push_back(entry.first);
    const std::vector<std::string> matches = ObjectKeyMatches(fullName, keys, tags);
    if (matches.empty())
        return nullptr;
    return args.displacements.at(matches.back());
}
