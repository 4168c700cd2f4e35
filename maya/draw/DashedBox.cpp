#include "draw/DashedBox.h"

#include <maya/MBoundingBox.h>
#include <maya/MPoint.h>

#include <GL/gl.h>

namespace Vantrel
{

void DrawDashedBox(const MBoundingBox& box)
{
    const bool lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    if (lighting)
        glDisable(GL_LIGHTING);
    DrawDashedBoxLines(box);
    if (lighting)
        glEnable(GL_LIGHTING);
}

void DrawDashedBoxLines(const MBoundingBox& box)
{
    const float w = static_cast<float>(box.width());
    const float h = static_cast<float>(box.height());
    const float d = static_cast<float>(box.depth());
    const MPoint corner = box.min();
    const float x = static_cast<float>(corner.x);
    const float y = static_cast<float>(corner.y);
    const float z = static_cast<float>(corner.z);

    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0x0303);

    for (const float depth : {z, z + d}) {
        glBegin(GL_LINE_LOOP);
        glVertex3f(x, y, depth);
        glVertex3f(x + w, y, depth);
        glVertex3f(x + w, y + h, depth);
        glVertex3f(x, y + h, depth);
        glVertex3f(x, y, depth);
        glEnd();
    }
    glBegin(GL_LINES);
    const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (const auto& c : corners) {
        glVertex3f(c[0], c[1], z + d);
        glVertex3f(c[0], c[1], z);
    }
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

} // namespace Vantrel
