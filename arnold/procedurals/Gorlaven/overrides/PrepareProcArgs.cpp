#include "overrides/PrepareProcArgs.h"

#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"
#include "callbacks/ProceduralPluginData.h"
#include "overrides/ReadOverrides.h"
#include "overrides/ShaderAssignment.h"
#include "writers/NodeParameters.h"

#include <JsonUtils.h>

#include <algorithm>
#include <exception>

namespace
{

void OpenMaterialArchive(const AtNode* node, ProcArgs* args)
{
    std::string name;
    if (!GetUserString(node, "Tindrals", &name))
        return;
    std::string why;
    Alembic::Abc::IArchive archive = OpenArchive(name, 1, &why);
    if (!archive.valid())
    {
        AiMsgWarning("Cannot read file %s", name.c_str());
        AiMsgWarning("[ABC] %s: the material archive \"%s\" (\"Tindrals\") cannot be read: %s; the holder goes on "
                     "without its materials",
                     AiNodeGetName(node), name.c_str(), why.c_str());
        return;
    }
    AiMsgDebug("reading file %s", name.c_str());
    Alembic::Abc::IObject materials;
    try
    {
        materials = archive.getTop().getChild("materials");
    }
    catch (const std::exception& e)
    {
        AiMsgDebug("[ABC] %s: %s", name.c_str(), e.what());
    }
    if (!materials.valid())
    {
        // Opens, but holds no material library: go on without materials.
        AiMsgWarning("[ABC] %s: the material archive \"%s\" (\"Tindrals\") reads but holds no \"materials\" "
                     "object; the holder goes on without its materials",
                     AiNodeGetName(node), name.c_str());
        return;
    }
    args->materials = materials;
    args->hasMaterials = true;
}

void OpenUvArchive(const AtNode* node, ProcArgs* args)
{
    std::string name;
    if (!GetUserString(node, "uvsArchive", &name))
        return;
    args->uvArchiveName = name;
    std::string why;
    Alembic::Abc::IArchive archive = OpenArchive(name, 1, &why);
    if (!archive.valid())
    {
        AiMsgWarning("Cannot read file %s", name.c_str());
        AiMsgWarning("[ABC] %s: the UV archive \"%s\" (\"uvsArchive\") cannot be read: %s; the holder goes on "
                     "with the archive's own UVs",
                     AiNodeGetName(node), name.c_str(), why.c_str());
        return;
    }
    AiMsgDebug("Using UV archive %s", name.c_str());
    try
    {
        args->uvArchiveTop = archive.getTop();
    }
    catch (const std::exception& e)
    {
        AiMsgWarning("Cannot read file %s", name.c_str());
        AiMsgDebug("[ABC] %s: %s", name.c_str(), e.what());
        return;
    }
    args->hasUvArchive = true;
}

void StoreAttributes(const Json::Value& attributes, ProcArgs* args)
{
    if (!attributes.isObject() || attributes.empty())
        return;
    args->hasAttributes = true;
    args->attributes = attributes;
    args->attributeKeys = attributes.getMemberNames();
    std::sort(args->attributeKeys.begin(), args->attributeKeys.end());
}

} // namespace

void PrepareProcArgs(AtNode* node, ProceduralPluginData* pluginData, ProcArgs* args)
{
    ReadPathRemapping(args);

    args->proceduralNode = node;
    args->nodeCache = pluginData->nodeCache.get();
    args->fileCache = pluginData->fileCache.get();
    args->lock = pluginData->lock;
    args->ownCollector.reset(new NodeCollector(pluginData->lock, node));
    args->nodeCollector = args->ownCollector.get();

    OpenMaterialArchive(node, args);
    OpenUvArchive(node, args);

    const OverrideResult parts = ReadOverrideDocuments(node, args);

    // Displacements are always resolved before shaders.
    if (JsonIsNonEmpty(parts.displacement))
    {
        args->hasDisplacements = true;
        ResolveShaderAssignments(parts.displacement, args->shadersNamespace, args->nameprefix, args,
                                 false);
    }
    if (JsonIsNonEmpty(parts.shaders))
        ResolveShaderAssignments(parts.shaders, args->shadersNamespace, args->nameprefix, args, true);
    StoreAttributes(parts.attributes, args);
}
