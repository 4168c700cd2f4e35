#include "draw/IObjectDrw.h"

#include "draw/ICurvesDrw.h"
#include "draw/IPointsDrw.h"
#include "draw/IPolyMeshDrw.h"
#include "draw/IXformDrw.h"
#include "draw/MayaTime.h"
#include "draw/RenderTag.h"

#include <ArchiveWalkDepth.h>
#include <Alembic/AbcGeom/All.h>

#include <iostream>

namespace Vantrel
{

namespace AbcG = Alembic::AbcGeom;

namespace
{
// How deep the tree being built is: construction recurses through the
// archive on Maya's main thread, so one counter serves.
int g_buildDepth = 0;
bool g_depthWarned = false;

class BuildDepthScope
{
public:
    BuildDepthScope()
    {
        if (g_buildDepth++ == 0)
            g_depthWarned = false;
    }
    ~BuildDepthScope() { --g_buildDepth; }
    BuildDepthScope(const BuildDepthScope&) = delete;
    BuildDepthScope& operator=(const BuildDepthScope&) = delete;
};
} // namespace

IObjectDrw::IObjectDrw(Alembic::Abc::IObject object, bool pruneIfEmpty, std::vector<std::string> path)
    : m_object(object), m_minTime(kTimeLimit), m_maxTime(-kTimeLimit), m_currentTime(-kTimeLimit),
      m_animTime(0.0)
{
    if (!m_object.valid())
        return;
    BuildDepthScope depth;
    if (g_buildDepth > kMaxArchiveWalkDepth) {
        // A deeper hierarchy would exhaust Maya's stack: what lies below is not drawn.
        if (!g_depthWarned)
            std::cerr << "[blvVantrel] " << m_object.getFullName() << ": the hierarchy is deeper than "
                      << kMaxArchiveWalkDepth << " levels; what lies below is not drawn" << std::endl;
        g_depthWarned = true;
        if (pruneIfEmpty)
            m_object.reset();
        return;
    }
    if (!path.empty())
        buildAlongPath(path);
    else
        buildAllChildren();
    if (pruneIfEmpty && m_children.empty())
        m_object.reset();
}

IObjectDrw::~IObjectDrw() = default;

void IObjectDrw::buildAlongPath(std::vector<std::string>& path)
{
    const std::string name = path.front();
    const Alembic::AbcCoreAbstract::ObjectHeader* header = m_object.getChildHeader(name);
    if (!header)
        return;
    path.erase(path.begin());
    // A path only descends through transforms.
    if (!AbcG::IXform::matches(*header))
        return;
    AbcG::IXform xform(m_object, name);
    if (!xform.valid() || !xform.getSchema().valid())
        return;
    if (HasRenderTag(xform)) {
        std::cout << "skipping this" << name << std::endl;
        m_object.reset();
        return;
    }
    adopt(std::make_shared<IXformDrw>(xform, path));
}

void IObjectDrw::buildAllChildren()
{
    const size_t count = m_object.getNumChildren();
    for (size_t i = 0; i < count; ++i) {
        Alembic::Abc::IObject instance;
        if (m_object.isChildInstance(i))
            instance = m_object.getChild(i);
        const Alembic::AbcCoreAbstract::ObjectHeader& header =
            instance.valid() ? instance.getHeader() : m_object.getChildHeader(i);
        const std::vector<std::string> noPath;
        DrawablePtr child;
        if (AbcG::IPolyMesh::matches(header)) {
            AbcG::IPolyMesh mesh(m_object, header.getName());
            if (mesh.valid() && mesh.getSchema().valid())
                child = std::make_shared<IPolyMeshDrw>(mesh, noPath);
        } else if (AbcG::IPoints::matches(header)) {
            AbcG::IPoints points(m_object, header.getName());
            if (points.valid() && points.getSchema().valid())
                child = std::make_shared<IPointsDrw>(points, noPath);
        } else if (AbcG::ICurves::matches(header)) {
            AbcG::ICurves curves(m_object, header.getName());
            if (curves.valid() && curves.getSchema().valid())
                child = std::make_shared<ICurvesDrw>(curves, noPath);
        } else if (AbcG::IXform::matches(header)) {
            AbcG::IXform xform(m_object, header.getName());
            if (xform.valid() && xform.getSchema().valid() && !HasRenderTag(xform))
                child = std::make_shared<IXformDrw>(xform, noPath);
        } else {
            // Subdivision surfaces, patches, cameras, lights, face sets and
            // plain groups only carry what lies below them.
            child = std::make_shared<IObjectDrw>(m_object.getChild(header.getName()), true, noPath);
        }
        if (child)
            adopt(child);
    }
}

void IObjectDrw::adopt(const DrawablePtr& child)
{
    if (!child->isValid())
        return;
    m_children.push_back(child);
    widenRange(child->minTime(), child->maxTime());
}

void IObjectDrw::widenRange(double from, double to)
{
    m_minTime = std::min(m_minTime, from);
    m_maxTime = std::max(m_maxTime, to);
}

bool IObjectDrw::isValid() const
{
    return m_object.valid();
}

bool IObjectDrw::cacheEpochStep()
{
    const double now = MayaCurrentTimeValue();
    if (m_animTimeSet && now == m_animTime)
        return false;
    m_boundsCache.clear();
    clearTimeCaches();
    m_animTime = now;
    m_animTimeSet = true;
    // What was read for the current time went with the caches: the next
    // setTime of that time must read it again.
    m_currentTime = -kTimeLimit;
    return true;
}

void IObjectDrw::setChildrenTime(double time)
{
    if (time == m_currentTime)
        return;
    const double previous = m_currentTime;
    m_currentTime = time;
    if (!m_object.valid())
        return;
    try {
        for (const DrawablePtr& child : m_children)
            child->setTime(time);
    } catch (...) {
        // Not at this time until every child got there: the next setTime of
        // it goes down again.
        m_currentTime = previous;
        throw;
    }
}

void IObjectDrw::setTime(double time)
{
    cacheEpochStep();
    setChildrenTime(time);
}

Imath::Box3d& IObjectDrw::boundsEntry()
{
    return m_boundsCache[m_currentTime];
}

Imath::Box3d IObjectDrw::bounds()
{
    Imath::Box3d& entry = boundsEntry();
    if (!entry.isEmpty())
        return entry;
    for (const DrawablePtr& child : m_children)
        entry.extendBy(child->bounds());
    return entry;
}

unsigned int IObjectDrw::childTriangleCount()
{
    unsigned int sum = 0;
    for (const DrawablePtr& child : m_children)
        sum += child->triangleCount();
    return sum;
}

unsigned int IObjectDrw::triangleCount()
{
    if (!m_object.valid())
        return 0;
    return childTriangleCount();
}

void IObjectDrw::drawChildren(const DrawState& state)
{
    for (const DrawablePtr& child : m_children)
        child->draw(state);
}

void IObjectDrw::draw(const DrawState& state)
{
    if (!m_object.valid())
        return;
    drawChildren(state);
}

} // namespace Vantrel
