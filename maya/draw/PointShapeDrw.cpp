#include "draw/PointShapeDrw.h"

#include "draw/GLTable.h"
#include "draw/MayaTime.h"
#include "draw/ShapeFilter.h"

#include <Alembic/AbcGeom/Visibility.h>

#include <GL/gl.h>

#include <iostream>

namespace Vantrel
{

PointShapeDrw::PointShapeDrw(Alembic::Abc::IObject object, std::vector<std::string> path)
    : IObjectDrw(object, false, std::move(path))
{
}

void PointShapeDrw::finishConstruction(Alembic::Abc::IBox3dProperty bounds,
                                       Alembic::AbcCoreAbstract::TimeSamplingPtr sampling, size_t samples)
{
    if (hasSamples())
        m_positions = readPositions(Alembic::Abc::ISampleSelector(Alembic::Abc::index_t(0)));
    m_boundsProperty = bounds;
    if (varies() && samples > 0 && sampling)
        widenRange(sampling->getSampleTime(0), sampling->getSampleTime(samples - 1));
    m_animTime = MayaCurrentTimeValue();
    m_animTimeSet = true;
}

void PointShapeDrw::clearTimeCaches()
{
    for (auto& entry : m_helpers)
        entry.second.helper.clear();
    m_helpers.clear();
}

const PointShapeDrw::TimeEntry* PointShapeDrw::currentEntry() const
{
    const auto found = m_helpers.find(m_currentTime);
    return found == m_helpers.end() ? nullptr : &found->second;
}

void PointShapeDrw::setTime(double time)
{
    cacheEpochStep();
    const auto known = m_helpers.find(time);
    if (known != m_helpers.end()) {
        m_visible = known->second.visible;
        if (time != m_currentTime)
            setChildrenTime(time);
        return;
    }
    m_selector = Alembic::Abc::ISampleSelector(time);
    if (shapeObject().valid() && Alembic::AbcGeom::IsAncestorInvisible(shapeObject(), m_selector)) {
        m_visible = false;
        return;
    }
    m_visible = true;
    if (time == m_currentTime)
        return;
    const double previous = m_currentTime;
    try {
        setChildrenTime(time);
        TimeEntry fresh;
        if (isValid()) {
            if (varies() && hasSamples())
                m_positions = readPositions(m_selector);
            fresh.positions = m_positions;
            fresh.needsUpdate = true;
            m_boundsCache[time] = Imath::Box3d();
        }
        m_helpers[time] = std::move(fresh);
    } catch (...) {
        // Nothing is kept of a time whose read failed.
        m_helpers.erase(time);
        m_boundsCache.erase(time);
        m_currentTime = previous;
        throw;
    }
}

Imath::Box3d PointShapeDrw::bounds()
{
    Imath::Box3d& entry = boundsEntry();
    if (!entry.isEmpty() || !isValid())
        return entry;
    m_selector = Alembic::Abc::ISampleSelector(m_currentTime);
    if (m_boundsProperty.valid() && m_boundsProperty.getNumSamples() > 0)
        entry = m_boundsProperty.getValue(m_selector);
    return entry;
}

void PointShapeDrw::updateBuffers(TimeEntry& entry)
{
    try {
        entry.helper.update(entry.positions, bounds());
    } catch (const char* message) {
        std::cerr << "[blvVantrel] " << message << " for " << m_object.getFullName() << std::endl;
    }
    if (entry.helper.valid()) {
        entry.needsUpdate = false;
        entry.positions.reset();
        return;
    }
    resetShape();
    m_object.reset();
}

void PointShapeDrw::draw(const DrawState& state)
{
    if (!isValid())
        return;
    // A points or curves object under a hidden transform is hidden too.
    if (!ShapePassesFilters(shapeObject(), m_currentTime, state, m_visible))
        return;
    const auto found = m_helpers.find(m_currentTime);
    if (found != m_helpers.end()) {
        TimeEntry& entry = found->second;
        if (entry.needsUpdate && GLTable())
            updateBuffers(entry);
        if (isValid()) {
            glPushAttrib(GL_ENABLE_BIT);
            glDisable(GL_LIGHTING);
            entry.helper.draw();
            glPopAttrib();
        }
    }
    drawChildren(state);
}

} // namespace Vantrel
