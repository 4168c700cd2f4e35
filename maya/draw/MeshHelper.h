#pragma once
// The buffers of a polygon mesh at one scene time: its triangulation, per
// point normals (given or computed) with their negated copy, and positions
// optionally blended toward the next sample.

#include "draw/DrawState.h"
#include "draw/GLBufferSet.h"

#include <Alembic/Abc/All.h>

#include <cstdint>
#include <vector>

namespace Vantrel
{

class MeshHelper
{
public:
    // Triangulates the faces and uploads positions (blended by weight toward
    // next when it has the same point count), indices and normals. Missing
    // or empty arrays leave the helper invalid with a line on standard error;
    // a refused upload leaves it invalid and throws the C string naming the
    // step. The helper is valid only once every upload succeeded.
    void update(Alembic::Abc::P3fArraySamplePtr positions, Alembic::Abc::P3fArraySamplePtr next,
                Alembic::Abc::N3fArraySamplePtr normals, Alembic::Abc::Int32ArraySamplePtr faceIndices,
                Alembic::Abc::Int32ArraySamplePtr faceCounts, const Imath::Box3d& bounds, double weight);
    // Takes the given normals when they hold one per point, else computes
    // area-weighted normals from the triangles.
    void updateNormals(Alembic::Abc::N3fArraySamplePtr normals);
    void uploadNormals();
    void draw(const DrawState& state) const;
    unsigned int triangleCount() const { return static_cast<unsigned int>(m_triangles.size() / 3); }
    void computeBounds();
    // Drops every array; the buffers stay until update or destruction.
    void makeInvalid();

    void setConstantTopology(bool constant) { m_constantTopology = constant; }
    bool valid() const { return m_valid; }
    const Imath::Box3d& bounds() const { return m_bounds; }
    const GLBufferSet& buffers() const { return m_buffers; }
    // Point indices, three per triangle, in face order.
    const std::vector<uint32_t>& triangles() const { return m_triangles; }
    const std::vector<Imath::V3f>& computedNormals() const { return m_computedNormals; }
    // Bytes held on the CPU side beyond the shared samples.
    size_t hostBytes() const
    {
        return m_triangles.capacity() * sizeof(uint32_t) + m_computedNormals.capacity() * sizeof(Imath::V3f);
    }

private:
    void triangulate(size_t faces, size_t indices, size_t points);
    std::vector<float> vertexFloats(const Alembic::Abc::P3fArraySamplePtr& next, double weight) const;
    void uploadVertices(const Alembic::Abc::P3fArraySamplePtr& next, double weight);
    void refreshPositions(Alembic::Abc::P3fArraySamplePtr positions, Alembic::Abc::P3fArraySamplePtr next,
                          Alembic::Abc::N3fArraySamplePtr normals, const Imath::Box3d& bounds, double weight);
    size_t pointCount() const;

    Alembic::Abc::P3fArraySamplePtr m_positions;
    Alembic::Abc::N3fArraySamplePtr m_normals;
    Alembic::Abc::Int32ArraySamplePtr m_faceIndices;
    Alembic::Abc::Int32ArraySamplePtr m_faceCounts;
    GLBufferSet m_buffers;
    std::vector<Imath::V3f> m_computedNormals;
    bool m_valid = false;
    bool m_constantTopology = false;
    Imath::Box3d m_bounds;
    std::vector<uint32_t> m_triangles;
};

} // namespace Vantrel
