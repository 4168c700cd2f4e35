#include "draw/PointsHelper.h"

#include <maya/MGLdefinitions.h>

#include <cstdint>
#include <iostream>

namespace Vantrel
{

namespace
{

size_t ElementCount(const Alembic::Abc::P3fArraySample& sample)
{
    const Alembic::Util::Dimensions& dims = sample.getDimensions();
    return dims.rank() == 0 ? 0 : dims.numPoints();
}

} // namespace

void PointsHelper::update(Alembic::Abc::P3fArraySamplePtr positions, const Imath::Box3d& bounds)
{
    m_buffers.clear();
    m_valid = false;
    m_positions = positions;
    if (!m_positions) {
        std::cerr << "Point update quitting because no input data" << std::endl;
        clear();
        return;
    }
    const size_t count = ElementCount(*m_positions);
    if (count == 0) {
        std::cerr << "Point update quitting because bad arrays"
                  << ", numPoints = " << static_cast<uint64_t>(count) << std::endl;
        clear();
        return;
    }
    const float* xyz = reinterpret_cast<const float*>(m_positions->get());
    std::vector<float> vertices(xyz, xyz + 3 * count);
    std::vector<uint32_t> indices(count);
    for (size_t i = 0; i < count; ++i)
        indices[i] = static_cast<uint32_t>(i);
    try {
        m_buffers.setVertices(vertices);
        m_buffers.setIndices(indices, MGL_POINTS);
    } catch (const char*) {
        clear();
        m_buffers.clear();
        throw;
    }
    m_valid = true;
    if (!bounds.isEmpty())
        m_bounds = bounds;
    else
        computeBounds();
}

void PointsHelper::draw() const
{
    if (m_valid && m_positions)
        m_buffers.draw(false);
}

void PointsHelper::computeBounds()
{
    m_bounds.makeEmpty();
    if (!m_positions)
        return;
    const size_t count = ElementCount(*m_positions);
    for (size_t i = 0; i < count; ++i) {
        const Imath::V3f& p = (*m_positions)[i];
        m_bounds.extendBy(Imath::V3d(p.x, p.y, p.z));
    }
}

void PointsHelper::clear()
{
    m_positions.reset();
    m_valid = false;
    m_bounds.makeEmpty();
}

} // namespace Vantrel
