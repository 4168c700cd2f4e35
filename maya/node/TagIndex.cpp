#include "node/TagIndex.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <Alembic/AbcGeom/All.h>

#include <string>
#include <vector>

using namespace Alembic::AbcGeom;

namespace
{

ICompoundProperty TaggedArbGeomParams(const IObject& object)
{
    const MetaData& metaData = object.getMetaData();
    if (IXform::matches(metaData, kStrictMatching))
        return IXform(object, kWrapExisting).getSchema().getArbGeomParams();
    if (IPolyMesh::matches(metaData, kStrictMatching))
        return IPolyMesh(object, kWrapExisting).getSchema().getArbGeomParams();
    return ICompoundProperty();
}

// The first string of the object's "mtoa_constant_tags" when it is a valid
// string parameter of constant (or unknown) scope with a non-empty first sample.
bool ReadTagsText(const ICompoundProperty& arbGeomParams, std::string& text)
{
    if (!arbGeomParams.valid())
        return false;
    const PropertyHeader* header = arbGeomParams.getPropertyHeader("mtoa_constant_tags");
    if (!header || !IStringGeomParam::matches(*header))
        return false;
    IStringGeomParam param(arbGeomParams, "mtoa_constant_tags");
    if (!param.valid() || param.getNumSamples() == 0)
        return false;
    const GeometryScope scope = param.getScope();
    if (scope != kConstantScope && scope != kUnknownScope)
        return false;
    IStringGeomParam::Sample sample = param.getExpandedValue(ISampleSelector(static_cast<index_t>(0)));
    StringArraySamplePtr values = sample.getVals();
    if (!values || values->size() == 0)
        return false;
    text = (*values)[0];
    return true;
}

void AddTags(const std::string& text, const std::string& fullName, Json::Value& index)
{
    Json::Value tags;
    if (!ParseJson(text, tags, true) || !tags.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < tags.size(); ++i)
    {
        const Json::Value& element = tags[i];
        if (element.isArray() || element.isObject())
            continue;
        const std::string tag = element.asString();
        if (!index.isObject())
            index = Json::Value(Json::objectValue);
        index[tag].append(Json::Value(fullName));
    }
}

} // namespace

bool FindObjectByPath(IObject& object, const std::string& path)
{
    std::vector<std::string> tokens;
    TokenizePipePath(path, &tokens);
    IObject current = object;
    for (const std::string& token : tokens)
    {
        if (!current.getChildHeader(token))
            return false;
        current = current.getChild(token);
    }
    object = current;
    return true;
}

void BuildTagIndex(IObject object, Json::Value& index)
{
    // Depth first, each object before its children, without recursion: the
    // depth of an archive's hierarchy is the file's to choose.
    std::vector<IObject> pending{object};
    while (!pending.empty())
    {
        IObject current = pending.back();
        pending.pop_back();
        std::string text;
        if (ReadTagsText(TaggedArbGeomParams(current), text))
            AddTags(text, current.getFullName(), index);
        const size_t count = current.getNumChildren();
        std::vector<IObject> children;
        children.reserve(count);
        for (size_t i = 0; i < count; ++i)
        {
            IObject child = current.getChild(i);
            // Under a quiet error policy a child that cannot be read comes back invalid.
            if (!child.valid())
                throw Alembic::Util::Exception("cannot read child " + std::to_string(i) + " of " +
                                               current.getFullName());
            children.push_back(child);
        }
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}
