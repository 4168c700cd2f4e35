#include "draw/IXformDrw.h"

#include "draw/MayaTime.h"

#include <GL/gl.h>
#include <ImathBoxAlgo.h>

#include <cmath>

namespace Vantrel
{

namespace
{

bool NearIdentity(const Imath::M44d& m)
{
    const Imath::M44d identity;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m[r][c] - identity[r][c]) > 1e-9)
                return false;
    return true;
}

// Loads the model-view matrix found at construction again when it goes,
// also when a child's draw raises.
struct ModelViewRestore
{
    ModelViewRestore()
    {
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glMatrixMode(GL_MODELVIEW);
        glGetDoublev(GL_MODELVIEW_MATRIX, &saved[0][0]);
    }
    ~ModelViewRestore()
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(&saved[0][0]);
        if (mode != GL_MODELVIEW)
            glMatrixMode(static_cast<GLenum>(mode));
    }
    ModelViewRestore(const ModelViewRestore&) = delete;
    ModelViewRestore& operator=(const ModelViewRestore&) = delete;

    GLint mode = GL_MODELVIEW;
    Imath::M44d saved;
};

} // namespace

IXformDrw::IXformDrw(Alembic::AbcGeom::IXform xform, std::vector<std::string> path)
    : IObjectDrw(xform, false, std::move(path)), m_xform(xform)
{
    if (!m_object.valid() || !m_xform.valid() || !m_xform.getSchema().valid())
        return;
    const Alembic::AbcGeom::IXformSchema& schema = m_xform.getSchema();
    const size_t samples = schema.getNumSamples();
    if (!schema.isConstant() && samples > 0 && schema.getTimeSampling()) {
        const auto sampling = schema.getTimeSampling();
        widenRange(sampling->getSampleTime(0), sampling->getSampleTime(samples - 1));
    }
    m_animTime = MayaCurrentTimeValue();
    m_animTimeSet = true;
}

bool IXformDrw::isValid() const
{
    return m_object.valid() && m_xform.valid() && m_xform.getSchema().valid();
}

Imath::M44d IXformDrw::matrixAt(double time) const
{
    Alembic::AbcGeom::XformSample sample;
    m_xform.getSchema().get(sample, Alembic::Abc::ISampleSelector(time));
    return sample.getMatrix();
}

void IXformDrw::setTime(double time)
{
    cacheEpochStep();
    const double previous = m_currentTime;
    setChildrenTime(time);
    try {
        m_matrix = isValid() ? matrixAt(time) : Imath::M44d();
    } catch (...) {
        m_currentTime = previous;
        throw;
    }
}

Imath::Box3d IXformDrw::bounds()
{
    Imath::Box3d& entry = boundsEntry();
    if (!entry.isEmpty() || !isValid())
        return entry;
    m_matrix = matrixAt(m_currentTime);
    for (const DrawablePtr& child : m_children) {
        const Imath::Box3d box = child->bounds();
        if (!box.isEmpty())
            entry.extendBy(Imath::transform(box, m_matrix));
    }
    return entry;
}

unsigned int IXformDrw::triangleCount()
{
    if (!isValid())
        return 0;
    return childTriangleCount();
}

void IXformDrw::draw(const DrawState& state)
{
    if (!isValid())
        return;
    if (NearIdentity(m_matrix)) {
        drawChildren(state);
        return;
    }
    // The matrix is composed here and loaded, not pushed: archives nest
    // transforms deeper than OpenGL's matrix stack.
    const ModelViewRestore restore;
    const Imath::M44d composed = m_matrix * restore.saved;
    glLoadMatrixd(&composed[0][0]);
    drawChildren(state);
}

} // namespace Vantrel
