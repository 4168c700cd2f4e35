#include "callbacks/HolderSummary.h"

#include "caches/NodeCollector.h"
#include "callbacks/ProcArgs.h"
#include "writers/NodeParameters.h"

#include <ai.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{

// Whether a shape carries a shader: a "shader" array with a node in it.
bool HasShader(const AtNode* node)
{
    if (!HasParameter(node, "shader"))
        return false;
    const AtArray* shaders = AiNodeGetArray(node, "shader");
    if (!shaders)
        return false;
    for (AtUInt32 i = 0; i < shaders->nelements; ++i)
        if (AiArrayGetPtr(shaders, i))
            return true;
    return false;
}

} // namespace

void LogHolderSummary(const ProcArgs& args, const std::string& road, const std::string& archive, double seconds)
{
    if (!args.proceduralNode || !args.nodeCollector)
        return;
    const std::vector<AtNode*> nodes = args.nodeCollector->Nodes();
    const std::set<const AtNode*> own(nodes.begin(), nodes.end());
    std::map<std::string, int> kinds;
    std::set<const AtNode*> written, shared;
    int shaded = 0;
    for (const AtNode* node : nodes)
    {
        kinds[AiNodeEntryGetName(AiNodeGetNodeEntry(node))]++;
        if (HasShader(node))
            ++shaded;
        if (!HasParameter(node, "node") || AiParamGetType(AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(node),
                                                                                      "node")) != AI_TYPE_NODE)
            continue;
        const AtNode* source = static_cast<const AtNode*>(AiNodeGetPtr(node, "node"));
        if (!source)
            continue;
        (own.count(source) ? written : shared).insert(source);
    }
    std::ostringstream line;
    line.precision(6);
    line << "[ABC] " << AiNodeGetName(args.proceduralNode) << ": " << road << " \"" << archive << "\" at frame "
         << args.frame;
    line.precision(3);
    line << std::fixed << " in " << seconds << " s: " << nodes.size() << " nodes";
    if (!kinds.empty())
    {
        line << " (";
        bool first = true;
        for (const auto& kind : kinds)
        {
            line << (first ? "" : ", ") << kind.second << " " << kind.first;
            first = false;
        }
        line << ")";
    }
    line << ", " << written.size() << " sources written and " << shared.size() << " shared, " << shaded
         << " shaders and " << args.overridesApplied << " overrides assigned";
    AiMsgInfo("%s", line.str().c_str());
}
