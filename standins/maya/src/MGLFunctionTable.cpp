// Forwarding of MGLFunctionTable to OpenGL, with per-call counting and
// failure injection.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <maya/MGLFunctionTable.h>

#include "GLCallRegistry.h"

using mayastandin::GLCallSlot;
using mayastandin::glCallSlot;

MGLenum MGLFunctionTable::glGetError()
{
    static GLCallSlot& slot = glCallSlot("glGetError");
    slot.count();
    const MGLenum injected = mayastandin::takeInjectedGLError();
    return injected != 0 ? injected : ::glGetError();
}

void MGLFunctionTable::glBegin(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glBegin");
    if (!slot.enter()) return;
    ::glBegin(mode);
}

void MGLFunctionTable::glEnd()
{
    static GLCallSlot& slot = glCallSlot("glEnd");
    if (!slot.enter()) return;
    ::glEnd();
}

void MGLFunctionTable::glVertex2f(MGLfloat x, MGLfloat y)
{
    static GLCallSlot& slot = glCallSlot("glVertex2f");
    if (!slot.enter()) return;
    ::glVertex2f(x, y);
}

void MGLFunctionTable::glVertex3f(MGLfloat x, MGLfloat y, MGLfloat z)
{
    static GLCallSlot& slot = glCallSlot("glVertex3f");
    if (!slot.enter()) return;
    ::glVertex3f(x, y, z);
}

void MGLFunctionTable::glVertex3d(MGLdouble x, MGLdouble y, MGLdouble z)
{
    static GLCallSlot& slot = glCallSlot("glVertex3d");
    if (!slot.enter()) return;
    ::glVertex3d(x, y, z);
}

void MGLFunctionTable::glVertex3fv(const MGLfloat* v)
{
    static GLCallSlot& slot = glCallSlot("glVertex3fv");
    if (!slot.enter()) return;
    ::glVertex3fv(v);
}

void MGLFunctionTable::glVertex3dv(const MGLdouble* v)
{
    static GLCallSlot& slot = glCallSlot("glVertex3dv");
    if (!slot.enter()) return;
    ::glVertex3dv(v);
}

void MGLFunctionTable::glNormal3f(MGLfloat nx, MGLfloat ny, MGLfloat nz)
{
    static GLCallSlot& slot = glCallSlot("glNormal3f");
    if (!slot.enter()) return;
    ::glNormal3f(nx, ny, nz);
}

void MGLFunctionTable::glNormal3d(MGLdouble nx, MGLdouble ny, MGLdouble nz)
{
    static GLCallSlot& slot = glCallSlot("glNormal3d");
    if (!slot.enter()) return;
    ::glNormal3d(nx, ny, nz);
}

void MGLFunctionTable::glNormal3fv(const MGLfloat* v)
{
    static GLCallSlot& slot = glCallSlot("glNormal3fv");
    if (!slot.enter()) return;
    ::glNormal3fv(v);
}

void MGLFunctionTable::glColor3f(MGLfloat red, MGLfloat green, MGLfloat blue)
{
    static GLCallSlot& slot = glCallSlot("glColor3f");
    if (!slot.enter()) return;
    ::glColor3f(red, green, blue);
}

void MGLFunctionTable::glColor4f(MGLfloat red, MGLfloat green, MGLfloat blue, MGLfloat alpha)
{
    static GLCallSlot& slot = glCallSlot("glColor4f");
    if (!slot.enter()) return;
    ::glColor4f(red, green, blue, alpha);
}

void MGLFunctionTable::glColor3d(MGLdouble red, MGLdouble green, MGLdouble blue)
{
    static GLCallSlot& slot = glCallSlot("glColor3d");
    if (!slot.enter()) return;
    ::glColor3d(red, green, blue);
}

void MGLFunctionTable::glColor4d(MGLdouble red, MGLdouble green, MGLdouble blue, MGLdouble alpha)
{
    static GLCallSlot& slot = glCallSlot("glColor4d");
    if (!slot.enter()) return;
    ::glColor4d(red, green, blue, alpha);
}

void MGLFunctionTable::glColor3fv(const MGLfloat* v)
{
    static GLCallSlot& slot = glCallSlot("glColor3fv");
    if (!slot.enter()) return;
    ::glColor3fv(v);
}

void MGLFunctionTable::glColor4fv(const MGLfloat* v)
{
    static GLCallSlot& slot = glCallSlot("glColor4fv");
    if (!slot.enter()) return;
    ::glColor4fv(v);
}

void MGLFunctionTable::glColor4ub(MGLubyte red, MGLubyte green, MGLubyte blue, MGLubyte alpha)
{
    static GLCallSlot& slot = glCallSlot("glColor4ub");
    if (!slot.enter()) return;
    ::glColor4ub(red, green, blue, alpha);
}

void MGLFunctionTable::glTexCoord2f(MGLfloat s, MGLfloat t)
{
    static GLCallSlot& slot = glCallSlot("glTexCoord2f");
    if (!slot.enter()) return;
    ::glTexCoord2f(s, t);
}

void MGLFunctionTable::glMatrixMode(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glMatrixMode");
    if (!slot.enter()) return;
    ::glMatrixMode(mode);
}

void MGLFunctionTable::glPushMatrix()
{
    static GLCallSlot& slot = glCallSlot("glPushMatrix");
    if (!slot.enter()) return;
    ::glPushMatrix();
}

void MGLFunctionTable::glPopMatrix()
{
    static GLCallSlot& slot = glCallSlot("glPopMatrix");
    if (!slot.enter()) return;
    ::glPopMatrix();
}

void MGLFunctionTable::glLoadIdentity()
{
    static GLCallSlot& slot = glCallSlot("glLoadIdentity");
    if (!slot.enter()) return;
    ::glLoadIdentity();
}

void MGLFunctionTable::glLoadMatrixd(const MGLdouble* m)
{
    static GLCallSlot& slot = glCallSlot("glLoadMatrixd");
    if (!slot.enter()) return;
    ::glLoadMatrixd(m);
}

void MGLFunctionTable::glLoadMatrixf(const MGLfloat* m)
{
    static GLCallSlot& slot = glCallSlot("glLoadMatrixf");
    if (!slot.enter()) return;
    ::glLoadMatrixf(m);
}

void MGLFunctionTable::glMultMatrixd(const MGLdouble* m)
{
    static GLCallSlot& slot = glCallSlot("glMultMatrixd");
    if (!slot.enter()) return;
    ::glMultMatrixd(m);
}

void MGLFunctionTable::glMultMatrixf(const MGLfloat* m)
{
    static GLCallSlot& slot = glCallSlot("glMultMatrixf");
    if (!slot.enter()) return;
    ::glMultMatrixf(m);
}

void MGLFunctionTable::glTranslatef(MGLfloat x, MGLfloat y, MGLfloat z)
{
    static GLCallSlot& slot = glCallSlot("glTranslatef");
    if (!slot.enter()) return;
    ::glTranslatef(x, y, z);
}

void MGLFunctionTable::glTranslated(MGLdouble x, MGLdouble y, MGLdouble z)
{
    static GLCallSlot& slot = glCallSlot("glTranslated");
    if (!slot.enter()) return;
    ::glTranslated(x, y, z);
}

void MGLFunctionTable::glRotatef(MGLfloat angle, MGLfloat x, MGLfloat y, MGLfloat z)
{
    static GLCallSlot& slot = glCallSlot("glRotatef");
    if (!slot.enter()) return;
    ::glRotatef(angle, x, y, z);
}

void MGLFunctionTable::glRotated(MGLdouble angle, MGLdouble x, MGLdouble y, MGLdouble z)
{
    static GLCallSlot& slot = glCallSlot("glRotated");
    if (!slot.enter()) return;
    ::glRotated(angle, x, y, z);
}

void MGLFunctionTable::glScalef(MGLfloat x, MGLfloat y, MGLfloat z)
{
    static GLCallSlot& slot = glCallSlot("glScalef");
    if (!slot.enter()) return;
    ::glScalef(x, y, z);
}

void MGLFunctionTable::glScaled(MGLdouble x, MGLdouble y, MGLdouble z)
{
    static GLCallSlot& slot = glCallSlot("glScaled");
    if (!slot.enter()) return;
    ::glScaled(x, y, z);
}

void MGLFunctionTable::glOrtho(MGLdouble left, MGLdouble right, MGLdouble bottom, MGLdouble top, MGLdouble zNear, MGLdouble zFar)
{
    static GLCallSlot& slot = glCallSlot("glOrtho");
    if (!slot.enter()) return;
    ::glOrtho(left, right, bottom, top, zNear, zFar);
}

void MGLFunctionTable::glFrustum(MGLdouble left, MGLdouble right, MGLdouble bottom, MGLdouble top, MGLdouble zNear, MGLdouble zFar)
{
    static GLCallSlot& slot = glCallSlot("glFrustum");
    if (!slot.enter()) return;
    ::glFrustum(left, right, bottom, top, zNear, zFar);
}

void MGLFunctionTable::glViewport(MGLint x, MGLint y, MGLsizei width, MGLsizei height)
{
    static GLCallSlot& slot = glCallSlot("glViewport");
    if (!slot.enter()) return;
    ::glViewport(x, y, width, height);
}

void MGLFunctionTable::glEnable(MGLenum cap)
{
    static GLCallSlot& slot = glCallSlot("glEnable");
    if (!slot.enter()) return;
    ::glEnable(cap);
}

void MGLFunctionTable::glDisable(MGLenum cap)
{
    static GLCallSlot& slot = glCallSlot("glDisable");
    if (!slot.enter()) return;
    ::glDisable(cap);
}

MGLboolean MGLFunctionTable::glIsEnabled(MGLenum cap)
{
    static GLCallSlot& slot = glCallSlot("glIsEnabled");
    if (!slot.enter()) return 0;
    return ::glIsEnabled(cap);
}

void MGLFunctionTable::glEnableClientState(MGLenum array)
{
    static GLCallSlot& slot = glCallSlot("glEnableClientState");
    if (!slot.enter()) return;
    ::glEnableClientState(array);
}

void MGLFunctionTable::glDisableClientState(MGLenum array)
{
    static GLCallSlot& slot = glCallSlot("glDisableClientState");
    if (!slot.enter()) return;
    ::glDisableClientState(array);
}

void MGLFunctionTable::glGetBooleanv(MGLenum pname, MGLboolean* params)
{
    static GLCallSlot& slot = glCallSlot("glGetBooleanv");
    if (!slot.enter()) return;
    ::glGetBooleanv(pname, params);
}

void MGLFunctionTable::glGetIntegerv(MGLenum pname, MGLint* params)
{
    static GLCallSlot& slot = glCallSlot("glGetIntegerv");
    if (!slot.enter()) return;
    ::glGetIntegerv(pname, params);
}

void MGLFunctionTable::glGetFloatv(MGLenum pname, MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glGetFloatv");
    if (!slot.enter()) return;
    ::glGetFloatv(pname, params);
}

void MGLFunctionTable::glGetDoublev(MGLenum pname, MGLdouble* params)
{
    static GLCallSlot& slot = glCallSlot("glGetDoublev");
    if (!slot.enter()) return;
    ::glGetDoublev(pname, params);
}

const MGLubyte* MGLFunctionTable::glGetString(MGLenum name)
{
    static GLCallSlot& slot = glCallSlot("glGetString");
    if (!slot.enter()) return nullptr;
    return ::glGetString(name);
}

void MGLFunctionTable::glPushAttrib(MGLbitfield mask)
{
    static GLCallSlot& slot = glCallSlot("glPushAttrib");
    if (!slot.enter()) return;
    ::glPushAttrib(mask);
}

void MGLFunctionTable::glPopAttrib()
{
    static GLCallSlot& slot = glCallSlot("glPopAttrib");
    if (!slot.enter()) return;
    ::glPopAttrib();
}

void MGLFunctionTable::glPushClientAttrib(MGLbitfield mask)
{
    static GLCallSlot& slot = glCallSlot("glPushClientAttrib");
    if (!slot.enter()) return;
    ::glPushClientAttrib(mask);
}

void MGLFunctionTable::glPopClientAttrib()
{
    static GLCallSlot& slot = glCallSlot("glPopClientAttrib");
    if (!slot.enter()) return;
    ::glPopClientAttrib();
}

void MGLFunctionTable::glHint(MGLenum target, MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glHint");
    if (!slot.enter()) return;
    ::glHint(target, mode);
}

void MGLFunctionTable::glPolygonMode(MGLenum face, MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glPolygonMode");
    if (!slot.enter()) return;
    ::glPolygonMode(face, mode);
}

void MGLFunctionTable::glPolygonOffset(MGLfloat factor, MGLfloat units)
{
    static GLCallSlot& slot = glCallSlot("glPolygonOffset");
    if (!slot.enter()) return;
    ::glPolygonOffset(factor, units);
}

void MGLFunctionTable::glLineStipple(MGLint factor, MGLushort pattern)
{
    static GLCallSlot& slot = glCallSlot("glLineStipple");
    if (!slot.enter()) return;
    ::glLineStipple(factor, pattern);
}

void MGLFunctionTable::glLineWidth(MGLfloat width)
{
    static GLCallSlot& slot = glCallSlot("glLineWidth");
    if (!slot.enter()) return;
    ::glLineWidth(width);
}

void MGLFunctionTable::glPointSize(MGLfloat size)
{
    static GLCallSlot& slot = glCallSlot("glPointSize");
    if (!slot.enter()) return;
    ::glPointSize(size);
}

void MGLFunctionTable::glCullFace(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glCullFace");
    if (!slot.enter()) return;
    ::glCullFace(mode);
}

void MGLFunctionTable::glFrontFace(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glFrontFace");
    if (!slot.enter()) return;
    ::glFrontFace(mode);
}

void MGLFunctionTable::glShadeModel(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glShadeModel");
    if (!slot.enter()) return;
    ::glShadeModel(mode);
}

void MGLFunctionTable::glDepthFunc(MGLenum func)
{
    static GLCallSlot& slot = glCallSlot("glDepthFunc");
    if (!slot.enter()) return;
    ::glDepthFunc(func);
}

void MGLFunctionTable::glDepthMask(MGLboolean flag)
{
    static GLCallSlot& slot = glCallSlot("glDepthMask");
    if (!slot.enter()) return;
    ::glDepthMask(flag);
}

void MGLFunctionTable::glDepthRange(MGLclampd zNear, MGLclampd zFar)
{
    static GLCallSlot& slot = glCallSlot("glDepthRange");
    if (!slot.enter()) return;
    ::glDepthRange(zNear, zFar);
}

void MGLFunctionTable::glBlendFunc(MGLenum sfactor, MGLenum dfactor)
{
    static GLCallSlot& slot = glCallSlot("glBlendFunc");
    if (!slot.enter()) return;
    ::glBlendFunc(sfactor, dfactor);
}

void MGLFunctionTable::glAlphaFunc(MGLenum func, MGLclampf ref)
{
    static GLCallSlot& slot = glCallSlot("glAlphaFunc");
    if (!slot.enter()) return;
    ::glAlphaFunc(func, ref);
}

void MGLFunctionTable::glColorMask(MGLboolean red, MGLboolean green, MGLboolean blue, MGLboolean alpha)
{
    static GLCallSlot& slot = glCallSlot("glColorMask");
    if (!slot.enter()) return;
    ::glColorMask(red, green, blue, alpha);
}

void MGLFunctionTable::glScissor(MGLint x, MGLint y, MGLsizei width, MGLsizei height)
{
    static GLCallSlot& slot = glCallSlot("glScissor");
    if (!slot.enter()) return;
    ::glScissor(x, y, width, height);
}

void MGLFunctionTable::glClear(MGLbitfield mask)
{
    static GLCallSlot& slot = glCallSlot("glClear");
    if (!slot.enter()) return;
    ::glClear(mask);
}

void MGLFunctionTable::glClearColor(MGLclampf red, MGLclampf green, MGLclampf blue, MGLclampf alpha)
{
    static GLCallSlot& slot = glCallSlot("glClearColor");
    if (!slot.enter()) return;
    ::glClearColor(red, green, blue, alpha);
}

void MGLFunctionTable::glClearDepth(MGLclampd depth)
{
    static GLCallSlot& slot = glCallSlot("glClearDepth");
    if (!slot.enter()) return;
    ::glClearDepth(depth);
}

void MGLFunctionTable::glFlush()
{
    static GLCallSlot& slot = glCallSlot("glFlush");
    if (!slot.enter()) return;
    ::glFlush();
}

void MGLFunctionTable::glFinish()
{
    static GLCallSlot& slot = glCallSlot("glFinish");
    if (!slot.enter()) return;
    ::glFinish();
}

void MGLFunctionTable::glReadBuffer(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glReadBuffer");
    if (!slot.enter()) return;
    ::glReadBuffer(mode);
}

void MGLFunctionTable::glDrawBuffer(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glDrawBuffer");
    if (!slot.enter()) return;
    ::glDrawBuffer(mode);
}

void MGLFunctionTable::glReadPixels(MGLint x, MGLint y, MGLsizei width, MGLsizei height, MGLenum format, MGLenum type, MGLvoid* pixels)
{
    static GLCallSlot& slot = glCallSlot("glReadPixels");
    if (!slot.enter()) return;
    ::glReadPixels(x, y, width, height, format, type, pixels);
}

void MGLFunctionTable::glPixelStorei(MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glPixelStorei");
    if (!slot.enter()) return;
    ::glPixelStorei(pname, param);
}

void MGLFunctionTable::glLightf(MGLenum light, MGLenum pname, MGLfloat param)
{
    static GLCallSlot& slot = glCallSlot("glLightf");
    if (!slot.enter()) return;
    ::glLightf(light, pname, param);
}

void MGLFunctionTable::glLightfv(MGLenum light, MGLenum pname, const MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glLightfv");
    if (!slot.enter()) return;
    ::glLightfv(light, pname, params);
}

void MGLFunctionTable::glLighti(MGLenum light, MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glLighti");
    if (!slot.enter()) return;
    ::glLighti(light, pname, param);
}

void MGLFunctionTable::glLightiv(MGLenum light, MGLenum pname, const MGLint* params)
{
    static GLCallSlot& slot = glCallSlot("glLightiv");
    if (!slot.enter()) return;
    ::glLightiv(light, pname, params);
}

void MGLFunctionTable::glGetLightfv(MGLenum light, MGLenum pname, MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glGetLightfv");
    if (!slot.enter()) return;
    ::glGetLightfv(light, pname, params);
}

void MGLFunctionTable::glLightModelf(MGLenum pname, MGLfloat param)
{
    static GLCallSlot& slot = glCallSlot("glLightModelf");
    if (!slot.enter()) return;
    ::glLightModelf(pname, param);
}

void MGLFunctionTable::glLightModelfv(MGLenum pname, const MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glLightModelfv");
    if (!slot.enter()) return;
    ::glLightModelfv(pname, params);
}

void MGLFunctionTable::glLightModeli(MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glLightModeli");
    if (!slot.enter()) return;
    ::glLightModeli(pname, param);
}

void MGLFunctionTable::glMaterialf(MGLenum face, MGLenum pname, MGLfloat param)
{
    static GLCallSlot& slot = glCallSlot("glMaterialf");
    if (!slot.enter()) return;
    ::glMaterialf(face, pname, param);
}

void MGLFunctionTable::glMaterialfv(MGLenum face, MGLenum pname, const MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glMaterialfv");
    if (!slot.enter()) return;
    ::glMaterialfv(face, pname, params);
}

void MGLFunctionTable::glMateriali(MGLenum face, MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glMateriali");
    if (!slot.enter()) return;
    ::glMateriali(face, pname, param);
}

void MGLFunctionTable::glGetMaterialfv(MGLenum face, MGLenum pname, MGLfloat* params)
{
    static GLCallSlot& slot = glCallSlot("glGetMaterialfv");
    if (!slot.enter()) return;
    ::glGetMaterialfv(face, pname, params);
}

void MGLFunctionTable::glColorMaterial(MGLenum face, MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glColorMaterial");
    if (!slot.enter()) return;
    ::glColorMaterial(face, mode);
}

MGLuint MGLFunctionTable::glGenLists(MGLsizei range)
{
    static GLCallSlot& slot = glCallSlot("glGenLists");
    if (!slot.enter()) return 0;
    return ::glGenLists(range);
}

void MGLFunctionTable::glNewList(MGLuint list, MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glNewList");
    if (!slot.enter()) return;
    ::glNewList(list, mode);
}

void MGLFunctionTable::glEndList()
{
    static GLCallSlot& slot = glCallSlot("glEndList");
    if (!slot.enter()) return;
    ::glEndList();
}

void MGLFunctionTable::glCallList(MGLuint list)
{
    static GLCallSlot& slot = glCallSlot("glCallList");
    if (!slot.enter()) return;
    ::glCallList(list);
}

void MGLFunctionTable::glDeleteLists(MGLuint list, MGLsizei range)
{
    static GLCallSlot& slot = glCallSlot("glDeleteLists");
    if (!slot.enter()) return;
    ::glDeleteLists(list, range);
}

MGLboolean MGLFunctionTable::glIsList(MGLuint list)
{
    static GLCallSlot& slot = glCallSlot("glIsList");
    if (!slot.enter()) return 0;
    return ::glIsList(list);
}

void MGLFunctionTable::glSelectBuffer(MGLsizei size, MGLuint* buffer)
{
    static GLCallSlot& slot = glCallSlot("glSelectBuffer");
    if (!slot.enter()) return;
    ::glSelectBuffer(size, buffer);
}

MGLint MGLFunctionTable::glRenderMode(MGLenum mode)
{
    static GLCallSlot& slot = glCallSlot("glRenderMode");
    if (!slot.enter()) return 0;
    return ::glRenderMode(mode);
}

void MGLFunctionTable::glInitNames()
{
    static GLCallSlot& slot = glCallSlot("glInitNames");
    if (!slot.enter()) return;
    ::glInitNames();
}

void MGLFunctionTable::glPushName(MGLuint name)
{
    static GLCallSlot& slot = glCallSlot("glPushName");
    if (!slot.enter()) return;
    ::glPushName(name);
}

void MGLFunctionTable::glPopName()
{
    static GLCallSlot& slot = glCallSlot("glPopName");
    if (!slot.enter()) return;
    ::glPopName();
}

void MGLFunctionTable::glLoadName(MGLuint name)
{
    static GLCallSlot& slot = glCallSlot("glLoadName");
    if (!slot.enter()) return;
    ::glLoadName(name);
}

void MGLFunctionTable::glVertexPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer)
{
    static GLCallSlot& slot = glCallSlot("glVertexPointer");
    if (!slot.enter()) return;
    ::glVertexPointer(size, type, stride, pointer);
}

void MGLFunctionTable::glNormalPointer(MGLenum type, MGLsizei stride, const MGLvoid* pointer)
{
    static GLCallSlot& slot = glCallSlot("glNormalPointer");
    if (!slot.enter()) return;
    ::glNormalPointer(type, stride, pointer);
}

void MGLFunctionTable::glColorPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer)
{
    static GLCallSlot& slot = glCallSlot("glColorPointer");
    if (!slot.enter()) return;
    ::glColorPointer(size, type, stride, pointer);
}

void MGLFunctionTable::glTexCoordPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer)
{
    static GLCallSlot& slot = glCallSlot("glTexCoordPointer");
    if (!slot.enter()) return;
    ::glTexCoordPointer(size, type, stride, pointer);
}

void MGLFunctionTable::glDrawElements(MGLenum mode, MGLsizei count, MGLenum type, const MGLvoid* indices)
{
    static GLCallSlot& slot = glCallSlot("glDrawElements");
    if (!slot.enter()) return;
    ::glDrawElements(mode, count, type, indices);
}

void MGLFunctionTable::glDrawArrays(MGLenum mode, MGLint first, MGLsizei count)
{
    static GLCallSlot& slot = glCallSlot("glDrawArrays");
    if (!slot.enter()) return;
    ::glDrawArrays(mode, first, count);
}

void MGLFunctionTable::glGenBuffersARB(MGLsizei n, MGLuint* buffers)
{
    static GLCallSlot& slot = glCallSlot("glGenBuffersARB");
    if (!slot.enter()) {
        for (MGLsizei i = 0; i < n; ++i) buffers[i] = 0;
        return;
    }
    ::glGenBuffers(n, buffers);
}

void MGLFunctionTable::glDeleteBuffersARB(MGLsizei n, const MGLuint* buffers)
{
    static GLCallSlot& slot = glCallSlot("glDeleteBuffersARB");
    if (!slot.enter()) return;
    ::glDeleteBuffers(n, buffers);
}

void MGLFunctionTable::glBindBufferARB(MGLenum target, MGLuint buffer)
{
    static GLCallSlot& slot = glCallSlot("glBindBufferARB");
    if (!slot.enter()) return;
    ::glBindBuffer(target, buffer);
}

MGLboolean MGLFunctionTable::glIsBufferARB(MGLuint buffer)
{
    static GLCallSlot& slot = glCallSlot("glIsBufferARB");
    if (!slot.enter()) return 0;
    return ::glIsBuffer(buffer);
}

void MGLFunctionTable::glBufferDataARB(MGLenum target, MGLsizeiptrARB size, const MGLvoid* data, MGLenum usage)
{
    static GLCallSlot& slot = glCallSlot("glBufferDataARB");
    if (!slot.enter()) return;
    ::glBufferData(target, size, data, usage);
}

void MGLFunctionTable::glBufferSubDataARB(MGLenum target, MGLintptrARB offset, MGLsizeiptrARB size, const MGLvoid* data)
{
    static GLCallSlot& slot = glCallSlot("glBufferSubDataARB");
    if (!slot.enter()) return;
    ::glBufferSubData(target, offset, size, data);
}

void MGLFunctionTable::glGetBufferSubDataARB(MGLenum target, MGLintptrARB offset, MGLsizeiptrARB size, MGLvoid* data)
{
    static GLCallSlot& slot = glCallSlot("glGetBufferSubDataARB");
    if (!slot.enter()) return;
    ::glGetBufferSubData(target, offset, size, data);
}

MGLvoid* MGLFunctionTable::glMapBufferARB(MGLenum target, MGLenum access)
{
    static GLCallSlot& slot = glCallSlot("glMapBufferARB");
    if (!slot.enter()) return nullptr;
    return ::glMapBuffer(target, access);
}

MGLboolean MGLFunctionTable::glUnmapBufferARB(MGLenum target)
{
    static GLCallSlot& slot = glCallSlot("glUnmapBufferARB");
    if (!slot.enter()) return 0;
    return ::glUnmapBuffer(target);
}

void MGLFunctionTable::glGetBufferParameterivARB(MGLenum target, MGLenum pname, MGLint* params)
{
    static GLCallSlot& slot = glCallSlot("glGetBufferParameterivARB");
    if (!slot.enter()) return;
    ::glGetBufferParameteriv(target, pname, params);
}

void MGLFunctionTable::glGenTextures(MGLsizei n, MGLuint* textures)
{
    static GLCallSlot& slot = glCallSlot("glGenTextures");
    if (!slot.enter()) {
        for (MGLsizei i = 0; i < n; ++i) textures[i] = 0;
        return;
    }
    ::glGenTextures(n, textures);
}

void MGLFunctionTable::glDeleteTextures(MGLsizei n, const MGLuint* textures)
{
    static GLCallSlot& slot = glCallSlot("glDeleteTextures");
    if (!slot.enter()) return;
    ::glDeleteTextures(n, textures);
}

void MGLFunctionTable::glBindTexture(MGLenum target, MGLuint texture)
{
    static GLCallSlot& slot = glCallSlot("glBindTexture");
    if (!slot.enter()) return;
    ::glBindTexture(target, texture);
}

void MGLFunctionTable::glTexParameteri(MGLenum target, MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glTexParameteri");
    if (!slot.enter()) return;
    ::glTexParameteri(target, pname, param);
}

void MGLFunctionTable::glTexEnvi(MGLenum target, MGLenum pname, MGLint param)
{
    static GLCallSlot& slot = glCallSlot("glTexEnvi");
    if (!slot.enter()) return;
    ::glTexEnvi(target, pname, param);
}

void MGLFunctionTable::glTexImage2D(MGLenum target, MGLint level, MGLint internalformat, MGLsizei width, MGLsizei height, MGLint border, MGLenum format, MGLenum type, const MGLvoid* pixels)
{
    static GLCallSlot& slot = glCallSlot("glTexImage2D");
    if (!slot.enter()) return;
    ::glTexImage2D(target, level, internalformat, width, height, border, format, type, pixels);
}
