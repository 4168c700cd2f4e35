#include "writers/ProceduralUserParams.h"

#include "writers/ArbGeomParams.h"
#include "writers/NodeParameters.h"

#include <cstring>
#include <string>

namespace
{

bool IsControlParameter(const char* name, int type)
{
    static const char* const strings[] = {"assShaders", "Tindrals", "uvsArchive", "overridefile",
                                          "layerOverrides", "displacementAssignation", "shaderAssignation"};
    static const char* const bools[] = {"skipJson", "skipShaders", "skipOverrides", "skipDisplacements",
                                        "skipLayers"};
    if (type == AI_TYPE_STRING)
    {
        for (const char* s : strings)
            if (std::strcmp(name, s) == 0)
                return true;
    }
    else if (type == AI_TYPE_BOOLEAN)
    {
        for (const char* s : bools)
            if (std::strcmp(name, s) == 0)
                return true;
    }
    return false;
}

// The geometry scope whose declaration category matches a user category.
int ScopeOfCategory(int category)
{
    switch (category)
    {
    case AI_USERDEF_UNIFORM: return 1;
    case AI_USERDEF_VARYING: return 2;
    default: return 0;
    }
}

} // namespace

void CopyProceduralUserParams(const AtNode* source, AtNode* target)
{
    if (!source || !target)
        return;
    AtUserParamIterator* iter = AiNodeGetUserParamIterator(source);
    while (iter && !AiUserParamIteratorFinished(iter))
    {
        const AtUserParamEntry* entry = AiUserParamIteratorGetNext(iter);
        if (!entry)
            continue;
        const char* name = AiUserParamGetName(entry);
        const int type = AiUserParamGetType(entry);
        if (!name || IsControlParameter(name, type))
            continue;
        const std::string declaration =
            GetArnoldDeclaration(ScopeOfCategory(AiUserParamGetCategory(entry)), type, nullptr, false);
        if (declaration.empty() || std::strcmp(name, "name") == 0 ||
            (std::strcmp(name, "node") == 0 && AiNodeIs(target, "ginstance")))
            continue;
        const bool exists = AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(target), name) != nullptr;
        if (!exists && !AiNodeDeclare(target, name, declaration.c_str()))
            continue;
        CopyParameterValue(source, target, name, type);
    }
    AiUserParamIteratorDestroy(iter);
}
