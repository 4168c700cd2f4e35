#pragma once
// The buffers of a points or curves shape at one scene time: one OpenGL
// point per position.

#include "draw/GLBufferSet.h"

#include <Alembic/Abc/All.h>

namespace Vantrel
{

class PointsHelper
{
public:
    // Uploads the positions as a point cloud; bounds is used when not empty,
    // otherwise the box of the positions. Missing or empty positions leave
    // the helper invalid with a line on standard error; a refused upload
    // leaves it invalid and throws the C string naming the step.
    void update(Alembic::Abc::P3fArraySamplePtr positions, const Imath::Box3d& bounds);
    void draw() const;
    void computeBounds();
    // Drops the positions; the buffers stay until update or destruction.
    void clear();

    bool valid() const { return m_valid; }
    const Imath::Box3d& bounds() const { return m_bounds; }
    const GLBufferSet& buffers() const { return m_buffers; }

private:
    Alembic::Abc::P3fArraySamplePtr m_positions;
    GLBufferSet m_buffers;
    bool m_valid = false;
    Imath::Box3d m_bounds;
};

} // namespace Vantrel
