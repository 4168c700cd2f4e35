#include "draw/VantrelOverride.h"

#include <maya/MColor.h>
#include <maya/MDrawContext.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVector.h>
#include <maya/MMatrix.h>

#include <GL/gl.h>

#include <algorithm>

namespace
{

const unsigned int kMaxLights = 8;

unsigned int LightCount(const MHWRender::MDrawContext& context, bool& ok)
{
    MStatus status;
    const unsigned int count =
        context.numberOfActiveLights(MHWRender::MDrawContext::kFilteredToLightLimit, &status);
    ok = status == MStatus::kSuccess;
    return ok ? std::min(count, kMaxLights) : 0;
}

} // namespace

bool SetupViewportLights(const MHWRender::MDrawContext& context)
{
    bool ok = false;
    const unsigned int count = LightCount(context, ok);
    if (!ok || count == 0)
        return false;
    MStatus status;
    const MMatrix view = context.getMatrix(MHWRender::MFrameContext::kViewMtx, &status);
    if (status != MStatus::kSuccess)
        return false;
    glLoadMatrixd(&view.matrix[0][0]);

    const GLfloat black[] = {0, 0, 0, 1};
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);

    for (unsigned int i = 0; i < count; ++i) {
        const GLenum light = GL_LIGHT0 + i;
        MFloatPointArray positions;
        MFloatVector direction;
        float intensity = 0.0f;
        MColor color;
        bool hasDirection = false, hasPosition = false;
        if (context.getLightInformation(i, positions, direction, intensity, color, hasDirection,
                                        hasPosition) != MStatus::kSuccess)
            return false;
        const GLfloat c[] = {color.r * intensity, color.g * intensity, color.b * intensity, 1.0f};
        const bool positioned = hasPosition && positions.length() > 0;
        GLfloat position[] = {0, 0, 0, 1};
        if (positioned) {
            position[0] = positions[0].x;
            position[1] = positions[0].y;
            position[2] = positions[0].z;
        }
        GLfloat cutoff = 180.0f;
        if (!hasDirection && !hasPosition) {
            glLightfv(light, GL_AMBIENT, c);
            glLightfv(light, GL_DIFFUSE, black);
        } else {
            glLightfv(light, GL_AMBIENT, black);
            glLightfv(light, GL_DIFFUSE, c);
        }
        if (hasDirection && !hasPosition) {
            position[0] = -direction.x;
            position[1] = -direction.y;
            position[2] = -direction.z;
            position[3] = 0.0f;
        } else if (hasDirection && hasPosition) {
            const GLfloat spot[] = {direction.x, direction.y, direction.z};
            glLightfv(light, GL_SPOT_DIRECTION, spot);
            glLightf(light, GL_SPOT_EXPONENT, 0.0f);
            cutoff = 20.0f;
        }
        glLightfv(light, GL_POSITION, position);
        glLightf(light, GL_SPOT_CUTOFF, cutoff);
        glEnable(light);
    }
    return true;
}

void ResetViewportLights(const MHWRender::MDrawContext& context)
{
    bool ok = false;
    const unsigned int count = LightCount(context, ok);
    if (!ok || count == 0)
        return;
    const GLfloat black[] = {0, 0, 0, 1}, white[] = {1, 1, 1, 1};
    const GLfloat position[] = {0, 0, 1, 0}, spot[] = {0, 0, -1};
    for (unsigned int i = 0; i < count; ++i) {
        const GLenum light = GL_LIGHT0 + i;
        glDisable(light);
        glLightfv(light, GL_AMBIENT, black);
        glLightfv(light, GL_DIFFUSE, i == 0 ? white : black);
        glLightfv(light, GL_SPECULAR, i == 0 ? white : black);
        glLightfv(light, GL_POSITION, position);
        glLightfv(light, GL_SPOT_DIRECTION, spot);
        glLightf(light, GL_SPOT_EXPONENT, 0.0f);
        glLightf(light, GL_SPOT_CUTOFF, 180.0f);
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1.0f}, specular[] = {0.8f, 0.8f, 0.8f, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}
