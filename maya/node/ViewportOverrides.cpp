#include "node/ViewportOverrides.h"

#include <JsonUtils.h>
#include <PathUtil.h>

#include <Alembic/AbcGeom/Visibility.h>

#include <pystring.h>

#include <cmath>
#include <exception>

namespace
{

// The object's own Alembic visibility at time is anything but hidden. A
// missing property defers, and so does one that cannot be read.
bool NotHiddenInArchive(const Alembic::Abc::IObject& object, double time)
{
    try
    {
        const Alembic::Abc::ISampleSelector selector(time, Alembic::Abc::ISampleSelector::kNearIndex);
        return Alembic::AbcGeom::GetVisibility(object, selector) != Alembic::AbcGeom::kVisibilityHidden;
    }
    catch (const std::exception&)
    {
        return true;
    }
}

std::string FullNameOf(const Alembic::Abc::IObject& object)
{
    try
    {
        return object.getFullName();
    }
    catch (const std::exception&)
    {
        return std::string();
    }
}

} // namespace

void SetViewportAttributes(ViewportOverrides& overrides, const Json::Value& attributes)
{
    overrides.visibilityPaths.clear();
    if (!attributes.isObject() || attributes.empty())
    {
        overrides.hasAttributes = false;
        return;
    }
    overrides.hasAttributes = true;
    overrides.attributes = attributes;
    // Member names come in ascending byte order, so the list is sorted already.
    for (const std::string& key : JsonMemberNames(attributes))
    {
        const Json::Value& entry = JsonMember(attributes, key);
        if (JsonHasMember(entry, "forceVisible") || JsonHasMember(entry, "visibility"))
            overrides.visibilityPaths.push_back(key);
    }
}

std::optional<uint16_t> VisibilityRayMask(const Json::Value& value)
{
    switch (GetJsonKind(value))
    {
    case JsonKind::Null:
        return uint16_t(0);
    case JsonKind::Boolean:
        return uint16_t(value.asBool() ? 1 : 0);
    case JsonKind::Signed:
        return static_cast<uint16_t>(static_cast<uint64_t>(value.asLargestInt()) & 0xFFFFu);
    case JsonKind::Unsigned:
        return static_cast<uint16_t>(value.asLargestUInt() & 0xFFFFu);
    case JsonKind::Real:
    {
        const double real = value.asDouble();
        // Within the signed 64-bit range the fraction is dropped.
        if (!(real > -9223372036854775808.0 && real < 9223372036854775808.0))
            return std::nullopt;
        return static_cast<uint16_t>(static_cast<uint64_t>(static_cast<int64_t>(real)) & 0xFFFFu);
    }
    default:
        return std::nullopt;
    }
}

bool IsForceVisible(Alembic::Abc::IObject object, double time, const ViewportOverrides* overrides, bool visible)
{
    if (visible && NotHiddenInArchive(object, time))
        return true;
    if (!overrides || !overrides->hasAttributes)
        return false;
    const std::string name = FullNameOf(object);
    for (const std::string& key : overrides->visibilityPaths)
    {
        if (key.find('/') == std::string::npos || name.find(key) == std::string::npos)
            continue;
        const Json::Value& entry = JsonMember(overrides->attributes, key);
        if (JsonHasMember(entry, "forceVisible"))
            return JsonTruth(JsonMember(entry, "forceVisible"));
    }
    return false;
}

bool IsObjectDrawn(Alembic::Abc::IObject object, double time, const ViewportOverrides* overrides, bool visible)
{
    if (!IsForceVisible(object, time, overrides, visible))
        return false;
    if (!overrides || !overrides->hasAttributes)
        return true;
    const std::string name = FullNameOf(object);
    for (const std::string& key : overrides->visibilityPaths)
    {
        if (key.find('/') == std::string::npos || !PathContainsPath(name, key))
            continue;
        const Json::Value& entry = JsonMember(overrides->attributes, key);
        if (!JsonHasMember(entry, "visibility"))
            continue;
        const std::optional<uint16_t> rays = VisibilityRayMask(JsonMember(entry, "visibility"));
        if (rays && *rays <= 128)
            return false;
    }
    return true;
}

bool SelectionContainsPath(const std::string& fullName, const std::string& selection)
{
    std::vector<std::string> nameSegments;
    pystring::split(fullName, nameSegments, "/");
    Json::Value paths;
    if (!ParseJson(selection, paths) || !paths.isArray())
        return false;
    for (Json::ArrayIndex i = 0; i < paths.size(); ++i)
    {
        if (!paths[i].isString())
            continue;
        std::vector<std::string> segments;
        pystring::split(paths[i].asString(), segments, "/");
        if (segments.size() > nameSegments.size())
            continue;
        bool same = true;
        for (size_t s = 0; s < segments.size() && same; ++s)
            same = segments[s] == nameSegments[s];
        if (same)
            return true;
    }
    return false;
}
