#include "walk/ObjectVisibility.h"

#include <ai.h>

#include "writers/GeomParamReading.h"
#include "callbacks/ProcArgs.h"
#include "walk/SampleTimes.h"

#include <JsonUtils.h>
#include <PathUtil.h>

using namespace Alembic::AbcGeom;

namespace
{

bool IsHiddenInArchive(IObject object, double time)
{
    IVisibilityProperty visibility = GetVisibilityProperty(object);
    if (!visibility.valid())
        return false; // deferred
    return visibility.getValue(ISampleSelector(time, ISampleSelector::kNearIndex)) == kVisibilityHidden;
}

// True when the transform's "mtoa_constant_tags", read as JSON, hold the tag
// "DISPLAY" exactly.
bool IsDisplayOnly(const IXformSchema& schema, double time)
{
    std::string text;
    if (!FirstConstantString(schema.getArbGeomParams(), "mtoa_constant_tags",
                             ISampleSelector(time, ISampleSelector::kNearIndex), &text))
        return false;
    Json::Value root;
    if (!ParseJson(text, root, true) || !root.isArray())
        return false;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i)
    {
        std::string tag;
        if (JsonToText(root[i], tag) && tag == "DISPLAY")
            return true;
    }
    return false;
}

bool IsForcedVisible(const std::string& name, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return false;
    for (const std::string& key : args.attributeKeys)
    {
        if (key.find('/') == std::string::npos || name.find(key) == std::string::npos)
            continue;
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (JsonHasMember(entry, "forceVisible"))
            return JsonTruth(JsonMember(entry, "forceVisible"));
    }
    return false;
}

} // namespace

bool IsXformVisible(const IObject& object, const IXformSchema& schema, const ProcArgs& args)
{
    const double time = FrameTime(args);
    if (!IsHiddenInArchive(object, time))
        return !IsDisplayOnly(schema, time);
    return IsForcedVisible(args.nameprefix + object.getFullName(), args);
}

bool IsObjectVisible(const IObject& object, const ProcArgs& args)
{
    if (!args.hasAttributes)
        return true;
    const std::string name = object.getFullName();
    for (const std::string& key : args.attributeKeys)
    {
        if (key.find('/') == std::string::npos || !PathContainsPath(name, key))
            continue;
        const Json::Value& entry = JsonMember(args.attributes, key);
        if (!JsonHasMember(entry, "visibility"))
            continue;
        int32_t value = 0;
        if (!JsonToInt32(JsonMember(entry, "visibility"), value))
        {
            AiMsgDebug("[ABC] Ignoring the visibility of %s: no integer value", key.c_str());
            continue;
        }
        const uint16_t rays = static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
        if (rays <= 128)
        {
            AiMsgDebug("Object %s is invisible", name.c_str());
            return false;
        }
    }
    return true;
}
