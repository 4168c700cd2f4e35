#pragma once
// How a single click tests a holder: drawing it into OpenGL's select buffer
// (GLPickingSelect) or reading back the depth of a small patch drawn through
// a pick matrix (RasterSelect, for scenes of 1024 triangles or more).

#include <maya/MSelectInfo.h>

#include <functional>
#include <limits>
#include <string>

struct VantrelGeometry;

namespace Vantrel
{

class Select
{
public:
    explicit Select(const MSelectInfo& selectInfo) : m_selectInfo(selectInfo) {}
    virtual ~Select() = default;
    Select(const Select&) = delete;
    Select& operator=(const Select&) = delete;

    virtual void drawAlternative(const VantrelGeometry& geometry, const std::string& key,
                                 unsigned int triangles) = 0;
    // Draws the scene under key (triangles tells how much it holds).
    virtual void draw(const VantrelGeometry& geometry, const std::string& key, unsigned int triangles);
    // Draws whatever drawer draws as the thing tested (sized for `entries`
    // primitives).
    virtual void drawWith(const std::function<void()>& drawer, unsigned int entries) = 0;
    virtual void finish() = 0;
    bool hasHit() const { return m_minDepth != std::numeric_limits<float>::max(); }
    float minDepth() const { return m_minDepth; }

protected:
    MSelectInfo m_selectInfo;
    float m_minDepth = std::numeric_limits<float>::max();
};

class GLPickingSelect : public Select
{
public:
    explicit GLPickingSelect(const MSelectInfo& selectInfo);
    void drawAlternative(const VantrelGeometry&, const std::string&, unsigned int) override {}
    void drawWith(const std::function<void()>& drawer, unsigned int entries) override;
    void finish() override {}
};

// Changes OpenGL state from construction to finish(): the projection (the
// pick matrix), the scissor box and test, the depth test, an open beginGL.
// finish() puts every one of them back, and so does the destructor when
// finish() was not reached.
class RasterSelect : public Select
{
public:
    explicit RasterSelect(const MSelectInfo& selectInfo);
    ~RasterSelect() override;
    void drawAlternative(const VantrelGeometry& geometry, const std::string& key,
                         unsigned int triangles) override
    {
        draw(geometry, key, triangles);
    }
    void drawWith(const std::function<void()>& drawer, unsigned int entries) override;
    void finish() override;

private:
    void restore();

    M3dView m_view;
    bool m_depthTestWasOn = false;
    bool m_scissorWasOn = false;
    int m_scissorBox[4] = {0, 0, 0, 0};
    unsigned int m_viewport[4] = {0, 0, 0, 0};
    unsigned int m_patch[2] = {1, 1};
    bool m_open = false;
};

} // namespace Vantrel
