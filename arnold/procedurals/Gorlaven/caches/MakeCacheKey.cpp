#include "caches/MakeCacheKey.h"

#include "callbacks/ProcArgs.h"

#include <HashString.h>
#include <JsonUtils.h>

#include <charconv>
#include <sstream>

namespace
{

std::string ConcatenatedKeys(const ShaderMap& map)
{
    std::string keys;
    for (const auto& entry : map)
        keys += entry.first;
    return keys;
}

// Free texts enter the key with their length, so that no choice of texts can
// make two different nodes' keys equal.
void AppendText(std::ostringstream& out, const std::string& text)
{
    out << "@" << text.size() << ":" << text;
}

void AppendAssignedNodes(std::ostringstream& out, const ShaderMap& map)
{
    out << "@" << map.size();
    for (const auto& entry : map)
    {
        AppendText(out, entry.first);
        AppendText(out, entry.second ? AiNodeGetName(entry.second) : "");
    }
}

} // namespace

std::string ShortestDoubleText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string MakeCacheKey(const ProcArgs& args)
{
    std::ostringstream out;
    out << HashString(args.filename) << "@" << ShortestDoubleText(args.frame) << "@"
        << HashString(ConcatenatedKeys(args.shaders)) << "@"
        << HashString(ConcatenatedKeys(args.displacements)) << "@"
        << HashString(JsonStyledText(args.attributes));
    AppendText(out, args.objectpath);
    AppendAssignedNodes(out, args.shaders);
    AppendAssignedNodes(out, args.displacements);
    out << "@" << ShortestDoubleText(args.fps) << "@" << ShortestDoubleText(args.shutterOpen) << "@"
        << ShortestDoubleText(args.shutterClose) << "@" << (args.excludexform ? 1 : 0);
    AppendText(out, args.uvArchiveName);
    return out.str();
}
