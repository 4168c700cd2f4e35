#pragma once
// The OpenGL buffer objects of one drawn shape: positions, normals, their
// negated copy, optional colours and the element indices, created, filled and
// drawn through Maya's OpenGL function table.
//
// A set owns its buffers. It can be moved, not copied; when it goes (or is
// cleared) its buffers are handed to the deletion queue, which gives them
// back while a context is current.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vantrel
{

class GLBufferSet
{
public:
    GLBufferSet() = default;
    GLBufferSet(const GLBufferSet&) = delete;
    GLBufferSet& operator=(const GLBufferSet&) = delete;
    GLBufferSet(GLBufferSet&& other) noexcept;
    GLBufferSet& operator=(GLBufferSet&& other) noexcept;
    ~GLBufferSet();

    // Deletes the buffers (now when a table is there, else through the
    // deletion queue) and zeroes the names, mode and index count.
    void clear();

    // Each upload replaces its slot's buffer and throws a C string naming
    // the step when OpenGL cannot create or fill it; without a function
    // table they do nothing.
    void setVertices(const std::vector<float>& xyz);
    void setNormals(const std::vector<float>& xyz, bool flipped);
    void setIndices(const std::vector<uint32_t>& indices, int mode);

    // Draws the element buffer with the positions and, when the buffer for
    // that orientation exists, the normals.
    void draw(bool flipped) const;

    unsigned int vertexBuffer() const { return m_vertexBuffer; }
    unsigned int normalBuffer() const { return m_normalBuffer; }
    unsigned int flippedNormalBuffer() const { return m_flippedNormalBuffer; }
    unsigned int indexBuffer() const { return m_indexBuffer; }
    unsigned int colorBuffer() const { return m_colorBuffer; }
    int mode() const { return m_mode; }
    unsigned int indexCount() const { return m_indexCount; }

    // Bytes held in OpenGL buffers by this set.
    size_t byteSize() const { return m_vertexBytes + m_normalBytes + m_flippedNormalBytes + m_indexBytes; }

private:
    void release();

    unsigned int m_vertexBuffer = 0;
    unsigned int m_normalBuffer = 0;
    unsigned int m_flippedNormalBuffer = 0;
    unsigned int m_indexBuffer = 0;
    unsigned int m_colorBuffer = 0;
    int m_mode = 0;
    unsigned int m_indexCount = 0;
    size_t m_vertexBytes = 0;
    size_t m_normalBytes = 0;
    size_t m_flippedNormalBytes = 0;
    size_t m_indexBytes = 0;
};

} // namespace Vantrel
