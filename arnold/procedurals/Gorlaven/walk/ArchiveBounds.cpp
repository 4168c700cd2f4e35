#include "walk/ArchiveBounds.h"

#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"
#include "walk/SampleTimes.h"

#include <ArchiveWalkDepth.h>

#include <Alembic/AbcGeom/All.h>

#include <Imath/ImathBoxAlgo.h>

#include <exception>
#include <limits>

using namespace Alembic::AbcGeom;

namespace
{

// Also guards against an instance that stands below its own source in a
// damaged archive.
const int kMaxDepth = kMaxArchiveWalkDepth;

// The Box3d of the property at time, or an empty box when it is not a Box3d
// property or holds no sample.
Imath::Box3d BoxAt(const IBox3dProperty& property, double time)
{
    Imath::Box3d box;
    box.makeEmpty();
    if (property.valid() && property.getNumSamples() > 0)
        property.get(box, ISampleSelector(time, ISampleSelector::kNearIndex));
    return box;
}

template <class SCHEMA_OBJECT>
bool TakeSelfBounds(const IObject& object, IBox3dProperty* out)
{
    if (!SCHEMA_OBJECT::matches(object.getMetaData(), kStrictMatching))
        return false;
    SCHEMA_OBJECT typed(object, kWrapExisting);
    *out = typed.getSchema().getSelfBoundsProperty();
    return true;
}

bool IsBoundedShape(const IObject& object)
{
    const Alembic::AbcCoreAbstract::MetaData& md = object.getMetaData();
    return ICurves::matches(md, kStrictMatching) || INuPatch::matches(md, kStrictMatching) ||
           IPoints::matches(md, kStrictMatching) || IPolyMesh::matches(md, kStrictMatching) ||
           ISubD::matches(md, kStrictMatching);
}

IBox3dProperty SelfBoundsProperty(const IObject& object)
{
    IBox3dProperty property;
    if (TakeSelfBounds<IPolyMesh>(object, &property) || TakeSelfBounds<ISubD>(object, &property) ||
        TakeSelfBounds<ICurves>(object, &property) || TakeSelfBounds<IPoints>(object, &property) ||
        TakeSelfBounds<INuPatch>(object, &property))
        return property;
    return IBox3dProperty();
}

void AccumulateBelow(const IObject& object, double time, Imath::Box3d* bounds, int depth)
{
    if (IsBoundedShape(object))
        AccumulateObjectBounds(object, time, bounds);
    if (object.getNumChildren() == 0)
        return;
    if (depth >= kMaxDepth)
    {
        AiMsgWarning("[ABC] bounds: %s lies %i levels deep; what is below it is left out",
                     object.getFullName().c_str(), depth);
        return;
    }
    for (size_t i = 0; i < object.getNumChildren(); ++i)
        AccumulateBelow(object.getChild(i), time, bounds, depth + 1);
}

// The top object's ".childBnds" when it has one that is a Box3d property.
bool TopChildBounds(const IObject& top, IBox3dProperty* out)
{
    const ICompoundProperty properties = top.getProperties();
    const Alembic::AbcCoreAbstract::PropertyHeader* header =
        properties.valid() ? properties.getPropertyHeader(".childBnds") : nullptr;
    if (!header || !IBox3dProperty::matches(*header))
        return false;
    *out = IBox3dProperty(properties, ".childBnds");
    return true;
}

float ToFloat(double v)
{
    if (v > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v); // NaN stays NaN
}

} // namespace

Imath::M44d GetWorldMatrix(const IObject& object, double time)
{
    Imath::M44d world; // identity
    IObject parent = object.getParent();
    for (int depth = 0; parent.valid() && depth <= kMaxDepth; ++depth)
    {
        if (IXform::matches(parent.getMetaData(), kStrictMatching))
        {
            IXform xform(parent, kWrapExisting);
            XformSample sample;
            xform.getSchema().get(sample, ISampleSelector(time, ISampleSelector::kNearIndex));
            world = world * sample.getMatrix();
        }
        parent = parent.getParent();
    }
    return world;
}

void AccumulateObjectBounds(const IObject& object, double time, Imath::Box3d* bounds)
{
    const Imath::M44d world = GetWorldMatrix(object, time);
    const IBox3dProperty selfBounds = SelfBoundsProperty(object);
    if (!selfBounds.valid())
        return;
    const Imath::Box3d box = BoxAt(selfBounds, time);
    if (box.isEmpty())
        return;
    bounds->extendBy(Imath::transform(box, world));
}

void AccumulateArchiveBounds(const IObject& object, double time, Imath::Box3d* bounds)
{
    AccumulateBelow(object, time, bounds, 0);
}

AtBBox ToRendererBox(const Imath::Box3d& bounds)
{
    const float inf = std::numeric_limits<float>::infinity();
    AtBBox box;
    box.min.x = box.min.y = box.min.z = inf;
    box.max.x = box.max.y = box.max.z = -inf;
    if (bounds.isEmpty())
        return box;
    box.min.x = ToFloat(bounds.min.x);
    box.min.y = ToFloat(bounds.min.y);
    box.min.z = ToFloat(bounds.min.z);
    box.max.x = ToFloat(bounds.max.x);
    box.max.y = ToFloat(bounds.max.y);
    box.max.z = ToFloat(bounds.max.z);
    return box;
}

void AccumulateBounds(const std::string& archiveName, const ProcArgs& args, AtBBox* box)
{
    Imath::Box3d bounds;
    bounds.makeEmpty();
    const double open = ShutterOpenTime(args);
    const double close = ShutterCloseTime(args);
    const bool twoTimes = !(close == open);

    Alembic::Abc::IArchive archive = OpenArchive(archiveName);
    if (!archive.valid())
        AiMsgError("Cannot read file %s", archiveName.c_str());
    else
    {
        AiMsgDebug("reading file %s", archiveName.c_str());
        try
        {
            const IObject top = archive.getTop();
            IBox3dProperty childBounds;
            if (TopChildBounds(top, &childBounds))
            {
                bounds.extendBy(BoxAt(childBounds, open));
                if (twoTimes)
                    bounds.extendBy(BoxAt(childBounds, close));
            }
            else
            {
                AccumulateArchiveBounds(top, open, &bounds);
                if (twoTimes)
                    AccumulateArchiveBounds(top, close, &bounds);
            }
        }
        catch (const std::exception& e)
        {
            // A damaged archive answers like an unreadable one.
            AiMsgError("Cannot read file %s: %s", archiveName.c_str(), e.what());
            bounds.makeEmpty();
        }
    }

    *box = ToRendererBox(bounds);
    AiMsgDebug("bounds->min %f %f %f", box->min.x, box->min.y, box->min.z);
    AiMsgDebug("bounds->max %f %f %f", box->max.x, box->max.y, box->max.z);
}
