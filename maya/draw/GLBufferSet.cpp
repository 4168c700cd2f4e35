#include "draw/GLBufferSet.h"

#include "draw/GLTable.h"
#include "scene/GLDeletionQueue.h"

#include <maya/MGLFunctionTable.h>

#include <utility>

namespace Vantrel
{

namespace
{

// Errors left by earlier calls are not this upload's; OpenGL keeps one flag
// per kind, so a few reads empty it.
void DrainErrors(MGLFunctionTable* gl)
{
    for (int i = 0; i < 16 && gl->glGetError() != MGL_NO_ERROR; ++i) {
    }
}

void DeleteNow(MGLFunctionTable* gl, unsigned int& name)
{
    if (name != 0 && gl->glIsBufferARB(name))
        gl->glDeleteBuffersARB(1, &name);
    name = 0;
}

// One upload: a fresh buffer in slot, filled with bytes of data.
void Upload(MGLFunctionTable* gl, unsigned int& slot, MGLenum target, const void* data, size_t bytes,
            const char* createMessage, const char* uploadMessage)
{
    DeleteNow(gl, slot);
    MGLuint name = 0;
    gl->glGenBuffersARB(1, &name);
    slot = name;
    gl->glBindBufferARB(target, name);
    if (name == 0 || !gl->glIsBufferARB(name)) {
        gl->glBindBufferARB(target, 0);
        throw createMessage;
    }
    DrainErrors(gl);
    gl->glBufferDataARB(target, static_cast<MGLsizeiptrARB>(bytes), data, MGL_STATIC_DRAW_ARB);
    if (gl->glGetError() != MGL_NO_ERROR) {
        gl->glBindBufferARB(target, 0);
        DeleteNow(gl, slot);
        throw uploadMessage;
    }
    gl->glBindBufferARB(target, 0);
}

} // namespace

GLBufferSet::GLBufferSet(GLBufferSet&& other) noexcept
{
    *this = std::move(other);
}

GLBufferSet& GLBufferSet::operator=(GLBufferSet&& other) noexcept
{
    if (this != &other) {
        release();
        m_vertexBuffer = std::exchange(other.m_vertexBuffer, 0u);
        m_normalBuffer = std::exchange(other.m_normalBuffer, 0u);
        m_flippedNormalBuffer = std::exchange(other.m_flippedNormalBuffer, 0u);
        m_indexBuffer = std::exchange(other.m_indexBuffer, 0u);
        m_colorBuffer = std::exchange(other.m_colorBuffer, 0u);
        m_mode = std::exchange(other.m_mode, 0);
        m_indexCount = std::exchange(other.m_indexCount, 0u);
        m_vertexBytes = std::exchange(other.m_vertexBytes, size_t(0));
        m_normalBytes = std::exchange(other.m_normalBytes, size_t(0));
        m_flippedNormalBytes = std::exchange(other.m_flippedNormalBytes, size_t(0));
        m_indexBytes = std::exchange(other.m_indexBytes, size_t(0));
    }
    return *this;
}

GLBufferSet::~GLBufferSet()
{
    release();
}

void GLBufferSet::release()
{
    // No context may be current here (a time change in compute, a scene
    // closed by its last holder): the next draw deletes them.
    for (unsigned int* name :
         {&m_indexBuffer, &m_vertexBuffer, &m_colorBuffer, &m_normalBuffer, &m_flippedNormalBuffer}) {
        QueueBufferDeletion(*name);
        *name = 0;
    }
    m_mode = 0;
    m_indexCount = 0;
    m_vertexBytes = m_normalBytes = m_flippedNormalBytes = m_indexBytes = 0;
}

void GLBufferSet::clear()
{
    MGLFunctionTable* gl = GLTable();
    if (!gl) {
        release();
        return;
    }
    for (unsigned int* name :
         {&m_indexBuffer, &m_vertexBuffer, &m_colorBuffer, &m_normalBuffer, &m_flippedNormalBuffer})
        DeleteNow(gl, *name);
    m_mode = 0;
    m_indexCount = 0;
    m_vertexBytes = m_normalBytes = m_flippedNormalBytes = m_indexBytes = 0;
}

void GLBufferSet::setVertices(const std::vector<float>& xyz)
{
    MGLFunctionTable* gl = GLTable();
    if (!gl)
        return;
    Upload(gl, m_vertexBuffer, MGL_ARRAY_BUFFER_ARB, xyz.data(), xyz.size() * sizeof(float),
           "Error: Unable to create vertex buffer", "Error: Unable to upload vertex buffer data");
    m_vertexBytes = xyz.size() * sizeof(float);
}

void GLBufferSet::setNormals(const std::vector<float>& xyz, bool flipped)
{
    MGLFunctionTable* gl = GLTable();
    if (!gl)
        return;
    Upload(gl, flipped ? m_flippedNormalBuffer : m_normalBuffer, MGL_ARRAY_BUFFER_ARB, xyz.data(),
           xyz.size() * sizeof(float), "Error: Unable to create normal buffer",
           "Error: Unable to upload normal buffer data");
    (flipped ? m_flippedNormalBytes : m_normalBytes) = xyz.size() * sizeof(float);
}

void GLBufferSet::setIndices(const std::vector<uint32_t>& indices, int mode)
{
    MGLFunctionTable* gl = GLTable();
    if (!gl)
        return;
    Upload(gl, m_indexBuffer, MGL_ELEMENT_ARRAY_BUFFER_ARB, indices.data(), indices.size() * sizeof(uint32_t),
           "Error: Unable to create index buffer", "Error: Unable to upload index buffer data");
    m_mode = mode;
    m_indexCount = static_cast<unsigned int>(indices.size());
    m_indexBytes = indices.size() * sizeof(uint32_t);
}

void GLBufferSet::draw(bool flipped) const
{
    MGLFunctionTable* gl = GLTable();
    if (!gl || m_indexCount == 0 || !gl->glIsBufferARB(m_indexBuffer) || !gl->glIsBufferARB(m_vertexBuffer))
        return;
    const bool colors = m_colorBuffer != 0 && gl->glIsBufferARB(m_colorBuffer);
    const unsigned int normalName = flipped ? m_flippedNormalBuffer : m_normalBuffer;
    const bool normals = normalName != 0 && gl->glIsBufferARB(normalName);

    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, m_vertexBuffer);
    gl->glEnableClientState(MGL_VERTEX_ARRAY);
    gl->glVertexPointer(3, MGL_FLOAT, 0, nullptr);
    if (colors) {
        gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, m_colorBuffer);
        gl->glEnableClientState(MGL_COLOR_ARRAY);
        gl->glColorPointer(3, MGL_FLOAT, 0, nullptr);
    }
    if (normals) {
        gl->glEnableClientState(MGL_NORMAL_ARRAY);
        gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, normalName);
        gl->glNormalPointer(MGL_FLOAT, 0, nullptr);
    }
    gl->glBindBufferARB(MGL_ELEMENT_ARRAY_BUFFER_ARB, m_indexBuffer);
    gl->glDrawElements(static_cast<MGLenum>(m_mode), static_cast<MGLsizei>(m_indexCount), MGL_UNSIGNED_INT,
                       nullptr);
    if (colors)
        gl->glDisableClientState(MGL_COLOR_ARRAY);
    if (normals)
        gl->glDisableClientState(MGL_NORMAL_ARRAY);
    gl->glDisableClientState(MGL_VERTEX_ARRAY);
    gl->glBindBufferARB(MGL_ARRAY_BUFFER_ARB, 0);
    gl->glBindBufferARB(MGL_ELEMENT_ARRAY_BUFFER_ARB, 0);
}

} // namespace Vantrel
