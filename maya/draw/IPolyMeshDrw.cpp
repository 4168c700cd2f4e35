#include "draw/IPolyMeshDrw.h"

#include "draw/GLTable.h"
#include "draw/InterpolationWeight.h"
#include "draw/MayaTime.h"
#include "draw/ShapeFilter.h"

#include <Alembic/AbcGeom/Visibility.h>

#include <iostream>

namespace Vantrel
{

namespace AbcG = Alembic::AbcGeom;

namespace
{

Imath::Box3d BoxOfPositions(const Alembic::Abc::P3fArraySamplePtr& positions)
{
    Imath::Box3d box;
    if (!positions)
        return box;
    for (size_t i = 0; i < positions->size(); ++i) {
        const Imath::V3f& p = (*positions)[i];
        box.extendBy(Imath::V3d(p.x, p.y, p.z));
    }
    return box;
}

unsigned int FanTriangles(const Alembic::Abc::Int32ArraySamplePtr& counts)
{
    unsigned int sum = 0;
    if (!counts)
        return 0;
    for (size_t i = 0; i < counts->size(); ++i)
        if ((*counts)[i] > 2)
            sum += static_cast<unsigned int>((*counts)[i] - 2);
    return sum;
}

} // namespace

IPolyMeshDrw::IPolyMeshDrw(AbcG::IPolyMesh mesh, std::vector<std::string> path)
    : IObjectDrw(mesh, false, std::move(path)), m_mesh(mesh)
{
    if (!m_object.valid() || !m_mesh.valid() || !m_mesh.getSchema().valid())
        return;
    const AbcG::IPolyMeshSchema& schema = m_mesh.getSchema();
    const Alembic::Abc::IP3fArrayProperty positions = schema.getPositionsProperty();
    if (positions.valid() && positions.getNumSamples() > 0)
        schema.get(m_sample, Alembic::Abc::ISampleSelector(Alembic::Abc::index_t(0)));
    m_selfBoundsProperty = schema.getSelfBoundsProperty();
    const size_t samples = positions.valid() ? positions.getNumSamples() : 0;
    if (schema.getTopologyVariance() != AbcG::kConstantTopology && samples > 0 &&
        positions.getTimeSampling()) {
        const auto sampling = positions.getTimeSampling();
        widenRange(sampling->getSampleTime(0), sampling->getSampleTime(samples - 1));
    }
    m_animTime = MayaCurrentTimeValue();
    m_animTimeSet = true;
}

bool IPolyMeshDrw::isValid() const
{
    return m_object.valid() && m_mesh.valid() && m_mesh.getSchema().valid();
}

void IPolyMeshDrw::clearTimeCaches()
{
    for (auto& entry : m_helpers)
        entry.second.helper.makeInvalid();
    m_helpers.clear();
}

const IPolyMeshDrw::TimeEntry* IPolyMeshDrw::currentEntry() const
{
    const auto found = m_helpers.find(m_currentTime);
    return found == m_helpers.end() ? nullptr : &found->second;
}

void IPolyMeshDrw::setTime(double time)
{
    cacheEpochStep();
    const auto known = m_helpers.find(time);
    if (known != m_helpers.end()) {
        m_visible = known->second.visible;
        if (time != m_currentTime)
            setChildrenTime(time);
        return;
    }
    const AbcG::IPolyMeshSchema& schema = m_mesh.getSchema();
    const bool schemaValid = isValid();
    const bool heterogeneous = schemaValid && schema.getTopologyVariance() == AbcG::kHeterogenousTopology;
    SampleBlend blend;
    if (schemaValid && !heterogeneous) {
        const Alembic::Abc::IP3fArrayProperty positions = schema.getPositionsProperty();
        blend = InterpolationWeight(time, positions.getTimeSampling(), positions.getNumSamples());
    }
    m_weight = blend.weight;
    m_baseIndex = blend.base;
    m_nextIndex = blend.next;

    m_selector = Alembic::Abc::ISampleSelector(time);
    if (m_mesh.valid() && AbcG::IsAncestorInvisible(m_mesh, m_selector)) {
        m_visible = false;
        return;
    }
    m_visible = true;
    if (time == m_currentTime)
        return;
    const double previous = m_currentTime;
    try {
        setChildrenTime(time);
        readTime(time);
    } catch (...) {
        // A read that failed leaves nothing behind for this time: the next
        // setTime of it reads (and reports) again.
        m_helpers.erase(time);
        m_boundsCache.erase(time);
        m_currentTime = previous;
        throw;
    }
}

void IPolyMeshDrw::readTime(double time)
{
    const AbcG::IPolyMeshSchema& schema = m_mesh.getSchema();
    TimeEntry fresh;
    if (!isValid()) {
        m_helpers[time] = std::move(fresh);
        return;
    }
    fresh.weight = m_weight;
    fresh.nextIndex = m_nextIndex;
    if (schema.getTopologyVariance() == AbcG::kConstantTopology) {
        fresh.helper.setConstantTopology(true);
    } else if (schema.getPositionsProperty().getNumSamples() > 0) {
        if (m_weight != 0.0)
            schema.get(m_sample, Alembic::Abc::ISampleSelector(m_baseIndex));
        else
            schema.get(m_sample, m_selector);
        const AbcG::IN3fGeomParam normals = schema.getNormalsParam();
        if (normals.valid() &&
            (normals.getScope() == AbcG::kVaryingScope || normals.getScope() == AbcG::kVertexScope)) {
            AbcG::IN3fGeomParam::Sample values;
            normals.getExpanded(values, m_selector);
            fresh.normals = values.getVals();
        }
    }
    fresh.sample = m_sample;
    fresh.needsUpdate = true;
    m_boundsCache[time] = Imath::Box3d();
    m_helpers[time] = std::move(fresh);
}

Imath::Box3d IPolyMeshDrw::bounds()
{
    Imath::Box3d& entry = boundsEntry();
    if (!entry.isEmpty() || !isValid())
        return entry;
    m_selector = Alembic::Abc::ISampleSelector(m_currentTime);
    if (m_selfBoundsProperty.valid() && m_selfBoundsProperty.getNumSamples() > 0)
        entry = m_selfBoundsProperty.getValue(m_selector);
    else
        // Writers that store no self bounds: the box of the positions.
        entry = BoxOfPositions(m_mesh.getSchema().getPositionsProperty().getValue(m_selector));
    return entry;
}

unsigned int IPolyMeshDrw::triangleCount()
{
    if (!isValid())
        return 0;
    const TimeEntry* entry = currentEntry();
    if (!entry)
        return 0;
    // Buffers not built yet: the faces' fans tell what they will hold.
    if (entry->needsUpdate)
        return FanTriangles(entry->sample.getFaceCounts());
    return entry->helper.triangleCount();
}

void IPolyMeshDrw::updateBuffers(TimeEntry& entry)
{
    Alembic::Abc::P3fArraySamplePtr next;
    if (entry.weight != 0.0)
        next = m_mesh.getSchema().getPositionsProperty().getValue(
            Alembic::Abc::ISampleSelector(entry.nextIndex));
    const Imath::Box3d box = bounds();
    try {
        entry.helper.update(entry.sample.getPositions(), next, entry.normals, entry.sample.getFaceIndices(),
                            entry.sample.getFaceCounts(), box, entry.weight);
    } catch (const char* message) {
        std::cerr << "[blvVantrel] " << message << " for " << m_object.getFullName() << std::endl;
    }
    if (entry.helper.valid()) {
        entry.needsUpdate = false;
        // What the buffers hold is not needed again.
        entry.sample.reset();
        entry.normals.reset();
        return;
    }
    m_mesh.getSchema().reset();
    m_mesh.reset();
    m_object.reset();
}

void IPolyMeshDrw::draw(const DrawState& state)
{
    if (!isValid())
        return;
    if (!ShapePassesFilters(m_mesh, m_currentTime, state, m_visible))
        return;
    ApplyShaderColor(m_object.getFullName(), state);
    const auto found = m_helpers.find(m_currentTime);
    if (found != m_helpers.end()) {
        TimeEntry& entry = found->second;
        // Without Maya's function table nothing can be built yet; the entry
        // keeps its samples for a later draw.
        if (entry.needsUpdate && GLTable())
            updateBuffers(entry);
        if (isValid())
            entry.helper.draw(state);
    }
    drawChildren(state);
}

} // namespace Vantrel
