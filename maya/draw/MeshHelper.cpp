#include "draw/MeshHelper.h"

#include <maya/MGLdefinitions.h>

#include <iostream>

namespace Vantrel
{

namespace
{

template <class SAMPLE> size_t ElementCount(const SAMPLE& sample)
{
    if (!sample)
        return 0;
    const Alembic::Util::Dimensions& dims = sample->getDimensions();
    return dims.rank() == 0 ? 0 : dims.numPoints();
}

template <class T> void Release(std::vector<T>& values)
{
    std::vector<T>().swap(values);
}

} // namespace

size_t MeshHelper::pointCount() const
{
    return ElementCount(m_positions);
}

void MeshHelper::update(Alembic::Abc::P3fArraySamplePtr positions, Alembic::Abc::P3fArraySamplePtr next,
                        Alembic::Abc::N3fArraySamplePtr normals,
                        Alembic::Abc::Int32ArraySamplePtr faceIndices,
                        Alembic::Abc::Int32ArraySamplePtr faceCounts, const Imath::Box3d& bounds,
                        double weight)
{
    // Same topology arrays (the very same samples) and point count: only the
    // positions (or nothing but the normals) changed.
    if (m_positions && positions && ElementCount(positions) == pointCount() && m_faceIndices &&
        m_faceIndices == faceIndices && m_faceCounts && m_faceCounts == faceCounts) {
        if (positions == m_positions && !next) {
            updateNormals(normals);
            if (m_valid)
                uploadNormals();
        } else {
            refreshPositions(positions, next, normals, bounds, weight);
        }
        return;
    }

    m_buffers.clear();
    m_valid = false;
    m_triangles.clear();
    m_normals.reset();
    m_computedNormals.clear();
    m_positions = positions;
    m_faceIndices = faceIndices;
    m_faceCounts = faceCounts;
    if (!m_positions || !m_faceIndices || !m_faceCounts) {
        std::cerr << "Mesh update quitting because no input data" << std::endl;
        makeInvalid();
        return;
    }
    const size_t faces = ElementCount(m_faceCounts);
    const size_t indices = ElementCount(m_faceIndices);
    const size_t points = ElementCount(m_positions);
    if (faces == 0 || indices == 0 || points == 0) {
        std::cerr << "Mesh update quitting because bad arrays"
                  << ", numFaces = " << static_cast<uint64_t>(faces)
                  << ", numIndices = " << static_cast<uint64_t>(indices)
                  << ", numPoints = " << static_cast<uint64_t>(points) << std::endl;
        makeInvalid();
        return;
    }
    triangulate(faces, indices, points);
    try {
        uploadVertices(next, weight);
        m_buffers.setIndices(m_triangles, MGL_TRIANGLES);
        if (!bounds.isEmpty())
            m_bounds = bounds;
        else
            computeBounds();
        m_valid = true;
        updateNormals(normals);
        uploadNormals();
    } catch (const char*) {
        makeInvalid();
        m_buffers.clear();
        throw;
    }
}

void MeshHelper::triangulate(size_t faces, size_t indices, size_t points)
{
    const int32_t* counts = m_faceCounts->get();
    const int32_t* corners = m_faceIndices->get();
    m_triangles.reserve(3 * (indices > 2 * faces ? indices - 2 * faces : faces));
    int64_t begin = 0;
    for (size_t f = 0; f < faces; ++f) {
        const int32_t n = counts[f];
        const int64_t end = begin + n;
        if (end > static_cast<int64_t>(indices) || end < begin) {
            std::cerr << "Mesh update quitting on face: " << static_cast<uint64_t>(f)
                      << " because of wonky numbers"
                      << ", faceIndexBegin = " << static_cast<uint64_t>(begin)
                      << ", faceIndexEnd = " << static_cast<uint64_t>(end)
                      << ", numIndices = " << static_cast<uint64_t>(indices)
                      << ", count = " << static_cast<uint64_t>(static_cast<int64_t>(n)) << std::endl;
            break;
        }
        bool usable = true;
        for (int64_t k = begin; k < end; ++k) {
            const int32_t point = corners[k];
            if (point < 0 || static_cast<uint64_t>(point) >= points) {
                std::cout << "Mesh update quitting on face: " << static_cast<uint64_t>(f)
                          << " because of bad indices"
                          << ", indexIndex = " << static_cast<uint64_t>(k) << ", vertexIndex = " << point
                          << ", numPoints = " << static_cast<uint64_t>(points) << std::endl;
                usable = false;
                break;
            }
        }
        if (usable && n > 2) {
            const uint32_t c0 = static_cast<uint32_t>(corners[begin]);
            for (int64_t k = begin + 2; k < end; ++k) {
                m_triangles.push_back(c0);
                m_triangles.push_back(static_cast<uint32_t>(corners[k - 1]));
                m_triangles.push_back(static_cast<uint32_t>(corners[k]));
            }
        }
        // The next face starts after this one, also when this one was left out.
        begin = end;
    }
}

std::vector<float> MeshHelper::vertexFloats(const Alembic::Abc::P3fArraySamplePtr& next, double weight) const
{
    const size_t points = pointCount();
    const float* p = reinterpret_cast<const float*>(m_positions->get());
    // A next sample with another point count has no point to blend toward:
    // the base positions are shown.
    if (weight == 0.0 || !next || ElementCount(next) != points)
        return std::vector<float>(p, p + 3 * points);
    const float* q = reinterpret_cast<const float*>(next->get());
    std::vector<float> blended(3 * points);
    for (size_t i = 0; i < 3 * points; ++i)
        blended[i] = static_cast<float>(p[i] + (static_cast<double>(q[i]) - p[i]) * weight);
    return blended;
}

void MeshHelper::uploadVertices(const Alembic::Abc::P3fArraySamplePtr& next, double weight)
{
    m_buffers.setVertices(vertexFloats(next, weight));
}

void MeshHelper::refreshPositions(Alembic::Abc::P3fArraySamplePtr positions,
                                  Alembic::Abc::P3fArraySamplePtr next,
                                  Alembic::Abc::N3fArraySamplePtr normals, const Imath::Box3d& bounds,
                                  double weight)
{
    if (!m_positions || ElementCount(positions) != pointCount()) {
        makeInvalid();
        m_buffers.clear();
        return;
    }
    m_positions = positions;
    try {
        uploadVertices(next, weight);
        if (!bounds.isEmpty())
            m_bounds = bounds;
        else
            computeBounds();
        m_valid = true;
        updateNormals(normals);
        uploadNormals();
    } catch (const char*) {
        makeInvalid();
        m_buffers.clear();
        throw;
    }
}

void MeshHelper::updateNormals(Alembic::Abc::N3fArraySamplePtr normals)
{
    if (!m_valid || !m_positions) {
        makeInvalid();
        m_buffers.clear();
        return;
    }
    if (normals && normals == m_normals)
        return;
    if (m_constantTopology && !m_computedNormals.empty())
        return;
    const size_t points = pointCount();
    m_normals = normals;
    m_computedNormals.clear();
    if (m_normals && ElementCount(m_normals) == points)
        return;
    m_normals.reset();
    m_computedNormals.assign(points, Imath::V3f(0.0f, 0.0f, 0.0f));
    const Imath::V3f* P = m_positions->get();
    for (size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const uint32_t a = m_triangles[t], b = m_triangles[t + 1], c = m_triangles[t + 2];
        const Imath::V3f n = (P[b] - P[a]).cross(P[c] - P[a]);
        m_computedNormals[a] += n;
        m_computedNormals[b] += n;
        m_computedNormals[c] += n;
    }
    for (Imath::V3f& n : m_computedNormals)
        n.normalize();
}

void MeshHelper::uploadNormals()
{
    const size_t points = pointCount();
    std::vector<float> facing(3 * points);
    if (m_normals && ElementCount(m_normals) == points) {
        // Stored normals point out of the faces' front, while the faces are
        // wound the other way round (their triangles' normal points out of
        // the back): they are turned to agree with the triangles, so that
        // stored and computed normals light alike in the culled passes.
        const float* n = reinterpret_cast<const float*>(m_normals->get());
        for (size_t i = 0; i < 3 * points; ++i)
            facing[i] = -n[i];
    } else if (m_computedNormals.size() == points && points > 0) {
        const float* n = reinterpret_cast<const float*>(m_computedNormals.data());
        facing.assign(n, n + 3 * points);
    } else {
        return;
    }
    m_buffers.setNormals(facing, false);
    for (float& v : facing)
        v = -v;
    m_buffers.setNormals(facing, true);
}

void MeshHelper::draw(const DrawState& state) const
{
    if (m_valid && !m_triangles.empty() && m_positions)
        m_buffers.draw(state.flipNormals);
}

void MeshHelper::computeBounds()
{
    m_bounds.makeEmpty();
    const size_t points = pointCount();
    for (size_t i = 0; i < points; ++i) {
        const Imath::V3f& p = (*m_positions)[i];
        m_bounds.extendBy(Imath::V3d(p.x, p.y, p.z));
    }
}

void MeshHelper::makeInvalid()
{
    m_positions.reset();
    m_normals.reset();
    m_faceIndices.reset();
    m_faceCounts.reset();
    Release(m_computedNormals);
    Release(m_triangles);
    m_valid = false;
    m_bounds.makeEmpty();
}

} // namespace Vantrel
