#include "walk/CollectTags.h"

#include "writers/GeomParamReading.h"
#include "callbacks/ProcArgs.h"

#include <JsonUtils.h>

#include <Alembic/AbcGeom/All.h>

using namespace Alembic::AbcGeom;

void AppendTagsOfText(const std::string& text, TagList* tags)
{
    if (text.empty())
        return;
    Json::Value root;
    if (!ParseJson(text, root, true))
    {
        tags->push_back(text);
        return;
    }
    if (!root.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i)
    {
        std::string tag;
        if (JsonToText(root[i], tag))
            tags->push_back(tag);
    }
}

void CollectObjectTags(Alembic::Abc::IObject object, TagList* tags, const ProcArgs& args)
{
    if (!object.valid())
        return;
    ICompoundProperty arbGeomParams = ArbGeomParamsOf(object);
    if (!arbGeomParams.valid())
        return;
    std::vector<std::string> names = {"mtoa_constant_tags", "tags"};
    if (args.hasShadersAttribute)
        names.push_back(args.shadersAttribute);
    for (const std::string& name : names)
    {
        std::string text;
        if (FirstConstantString(arbGeomParams, name, ISampleSelector(static_cast<index_t>(0)), &text))
            AppendTagsOfText(text, tags);
    }
}

bool TagsMatter(const ProcArgs& args)
{
    return args.hasAttributes || args.hasDisplacements || !args.shaders.empty();
}

void CollectTags(Alembic::Abc::IObject object, TagList* tags, const ProcArgs& args)
{
    CollectObjectTags(object, tags, args);
    if (!object.valid())
        return;
    Alembic::Abc::IObject parent = object.getParent();
    if (parent.valid() && IXform::matches(parent.getMetaData(), kStrictMatching))
        CollectTags(parent, tags, args);
}
