#include "draw/Select.h"

#include "draw/SceneDraw.h"
#include "node/blvVantrel.h"

#include <maya/M3dView.h>
#include <maya/MMatrix.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace Vantrel
{

void Select::draw(const VantrelGeometry& geometry, const std::string& key, unsigned int triangles)
{
    drawWith([&]() { DrawCachedScene(key, geometry, false); }, triangles);
}

GLPickingSelect::GLPickingSelect(const MSelectInfo& selectInfo) : Select(selectInfo) {}

void GLPickingSelect::drawWith(const std::function<void()>& drawer, unsigned int entries)
{
    // An empty select buffer is an OpenGL error: there is nothing to pick.
    if (entries == 0)
        return;
    const unsigned int size = 4 * std::min(entries, 100000u);
    std::vector<MGLuint> buffer(size, 0);
    M3dView view = m_selectInfo.view();
    if (view.beginSelect(buffer.data(), static_cast<MGLsizei>(size)) != MStatus::kSuccess)
        return;
    view.pushName(0);
    drawer();
    view.popName();
    const MGLint hits = view.endSelect();
    // Records: name count, minimum depth, maximum depth, the names.
    size_t at = 0;
    for (MGLint h = 0; h < hits && at + 3 <= buffer.size(); ++h) {
        const MGLuint names = buffer[at];
        const MGLuint nearest = buffer[at + 1];
        if (names > 0) {
            const float depth = static_cast<float>(static_cast<double>(nearest) / 4294967296.0);
            m_minDepth = std::min(m_minDepth, depth);
        }
        at += 3 + names;
    }
}

RasterSelect::RasterSelect(const MSelectInfo& selectInfo) : Select(selectInfo), m_view(selectInfo.view())
{
    m_view.beginGL();
    m_open = true;
    unsigned int x = 0, y = 0, w = 1, h = 1;
    m_selectInfo.selectRect(x, y, w, h);
    w = std::max(w, 1u);
    h = std::max(h, 1u);
    m_view.viewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    const unsigned int vw = std::max(m_viewport[2], 1u), vh = std::max(m_viewport[3], 1u);
    m_patch[0] = std::min(w, 16u);
    m_patch[1] = std::min(h, 16u);
    const double sx = double(m_patch[0]) / w, sy = double(m_patch[1]) / h;
    MMatrix pick;
    pick.matrix[0][0] = sx;
    pick.matrix[1][1] = sy;
    pick.matrix[3][0] = -1.0 - sx * (2.0 * (double(x) - m_viewport[0]) / vw - 1.0);
    pick.matrix[3][1] = -1.0 - sy * (2.0 * (double(y) - m_viewport[1]) / vh - 1.0);
    MMatrix projection;
    m_view.projectionMatrix(projection);

    m_scissorWasOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, m_scissorBox);
    m_depthTestWasOn = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixd(&pick.matrix[0][0]);
    glMultMatrixd(&projection.matrix[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glScissor(static_cast<GLint>(m_viewport[0]), static_cast<GLint>(m_viewport[1]),
              static_cast<GLsizei>(m_patch[0]), static_cast<GLsizei>(m_patch[1]));
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!m_depthTestWasOn)
        glEnable(GL_DEPTH_TEST);
}

RasterSelect::~RasterSelect()
{
    restore();
}

void RasterSelect::drawWith(const std::function<void()>& drawer, unsigned int)
{
    drawer();
}

void RasterSelect::finish()
{
    if (!m_open)
        return;
    float depths[16 * 16];
    std::fill(std::begin(depths), std::end(depths), 1.0f);
    GLint readBuffer = GL_BACK;
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(GL_BACK);
    glReadPixels(static_cast<GLint>(m_viewport[0]), static_cast<GLint>(m_viewport[1]),
                 static_cast<GLsizei>(m_patch[0]), static_cast<GLsizei>(m_patch[1]), GL_DEPTH_COMPONENT,
                 GL_FLOAT, depths);
    glReadBuffer(static_cast<GLenum>(readBuffer));
    for (unsigned int i = 0; i < m_patch[0] * m_patch[1]; ++i)
        if (depths[i] < 1.0f)
            m_minDepth = std::min(m_minDepth, depths[i]);
    restore();
}

void RasterSelect::restore()
{
    if (!m_open)
        return;
    m_open = false;
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glScissor(m_scissorBox[0], m_scissorBox[1], m_scissorBox[2], m_scissorBox[3]);
    if (!m_scissorWasOn)
        glDisable(GL_SCISSOR_TEST);
    if (!m_depthTestWasOn)
        glDisable(GL_DEPTH_TEST);
    m_view.endGL();
}

} // namespace Vantrel
