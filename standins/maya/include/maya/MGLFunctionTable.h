#pragma once
// Maya's table of OpenGL entry points. Every method forwards to the OpenGL
// function of the same name in the context current on the calling thread; the
// ARB buffer-object methods are served by the core buffer functions.
//
// Stand-in additions, driven from the test controls (MayaGLTesting.h): every
// call is counted by name, and a call can be made to fail. A failed call does
// not reach OpenGL, returns 0 (a false boolean, a null pointer, zeroed names
// from the glGen* calls) and leaves GL_OUT_OF_MEMORY for the next glGetError.

#include <maya/MGLdefinitions.h>

class MHardwareRenderer;

class MGLFunctionTable
{
public:
    MGLFunctionTable(const MGLFunctionTable&) = delete;
    MGLFunctionTable& operator=(const MGLFunctionTable&) = delete;

    // errors: an injected failure is reported first, then OpenGL's own error
    MGLenum glGetError();

    // immediate mode
    void glBegin(MGLenum mode);
    void glEnd();
    void glVertex2f(MGLfloat x, MGLfloat y);
    void glVertex3f(MGLfloat x, MGLfloat y, MGLfloat z);
    void glVertex3d(MGLdouble x, MGLdouble y, MGLdouble z);
    void glVertex3fv(const MGLfloat* v);
    void glVertex3dv(const MGLdouble* v);
    void glNormal3f(MGLfloat nx, MGLfloat ny, MGLfloat nz);
    void glNormal3d(MGLdouble nx, MGLdouble ny, MGLdouble nz);
    void glNormal3fv(const MGLfloat* v);
    void glColor3f(MGLfloat red, MGLfloat green, MGLfloat blue);
    void glColor4f(MGLfloat red, MGLfloat green, MGLfloat blue, MGLfloat alpha);
    void glColor3d(MGLdouble red, MGLdouble green, MGLdouble blue);
    void glColor4d(MGLdouble red, MGLdouble green, MGLdouble blue, MGLdouble alpha);
    void glColor3fv(const MGLfloat* v);
    void glColor4fv(const MGLfloat* v);
    void glColor4ub(MGLubyte red, MGLubyte green, MGLubyte blue, MGLubyte alpha);
    void glTexCoord2f(MGLfloat s, MGLfloat t);

    // matrices
    void glMatrixMode(MGLenum mode);
    void glPushMatrix();
    void glPopMatrix();
    void glLoadIdentity();
    void glLoadMatrixd(const MGLdouble* m);
    void glLoadMatrixf(const MGLfloat* m);
    void glMultMatrixd(const MGLdouble* m);
    void glMultMatrixf(const MGLfloat* m);
    void glTranslatef(MGLfloat x, MGLfloat y, MGLfloat z);
    void glTranslated(MGLdouble x, MGLdouble y, MGLdouble z);
    void glRotatef(MGLfloat angle, MGLfloat x, MGLfloat y, MGLfloat z);
    void glRotated(MGLdouble angle, MGLdouble x, MGLdouble y, MGLdouble z);
    void glScalef(MGLfloat x, MGLfloat y, MGLfloat z);
    void glScaled(MGLdouble x, MGLdouble y, MGLdouble z);
    void glOrtho(MGLdouble left, MGLdouble right, MGLdouble bottom, MGLdouble top, MGLdouble zNear, MGLdouble zFar);
    void glFrustum(MGLdouble left, MGLdouble right, MGLdouble bottom, MGLdouble top, MGLdouble zNear, MGLdouble zFar);
    void glViewport(MGLint x, MGLint y, MGLsizei width, MGLsizei height);

    // state
    void glEnable(MGLenum cap);
    void glDisable(MGLenum cap);
    MGLboolean glIsEnabled(MGLenum cap);
    void glEnableClientState(MGLenum array);
    void glDisableClientState(MGLenum array);
    void glGetBooleanv(MGLenum pname, MGLboolean* params);
    void glGetIntegerv(MGLenum pname, MGLint* params);
    void glGetFloatv(MGLenum pname, MGLfloat* params);
    void glGetDoublev(MGLenum pname, MGLdouble* params);
    const MGLubyte* glGetString(MGLenum name);
    void glPushAttrib(MGLbitfield mask);
    void glPopAttrib();
    void glPushClientAttrib(MGLbitfield mask);
    void glPopClientAttrib();
    void glHint(MGLenum target, MGLenum mode);

    // rasterisation
    void glPolygonMode(MGLenum face, MGLenum mode);
    void glPolygonOffset(MGLfloat factor, MGLfloat units);
    void glLineStipple(MGLint factor, MGLushort pattern);
    void glLineWidth(MGLfloat width);
    void glPointSize(MGLfloat size);
    void glCullFace(MGLenum mode);
    void glFrontFace(MGLenum mode);
    void glShadeModel(MGLenum mode);
    void glDepthFunc(MGLenum func);
    void glDepthMask(MGLboolean flag);
    void glDepthRange(MGLclampd zNear, MGLclampd zFar);
    void glBlendFunc(MGLenum sfactor, MGLenum dfactor);
    void glAlphaFunc(MGLenum func, MGLclampf ref);
    void glColorMask(MGLboolean red, MGLboolean green, MGLboolean blue, MGLboolean alpha);
    void glScissor(MGLint x, MGLint y, MGLsizei width, MGLsizei height);
    void glClear(MGLbitfield mask);
    void glClearColor(MGLclampf red, MGLclampf green, MGLclampf blue, MGLclampf alpha);
    void glClearDepth(MGLclampd depth);
    void glFlush();
    void glFinish();
    void glReadBuffer(MGLenum mode);
    void glDrawBuffer(MGLenum mode);
    void glReadPixels(MGLint x, MGLint y, MGLsizei width, MGLsizei height, MGLenum format, MGLenum type, MGLvoid* pixels);
    void glPixelStorei(MGLenum pname, MGLint param);

    // lighting and materials
    void glLightf(MGLenum light, MGLenum pname, MGLfloat param);
    void glLightfv(MGLenum light, MGLenum pname, const MGLfloat* params);
    void glLighti(MGLenum light, MGLenum pname, MGLint param);
    void glLightiv(MGLenum light, MGLenum pname, const MGLint* params);
    void glGetLightfv(MGLenum light, MGLenum pname, MGLfloat* params);
    void glLightModelf(MGLenum pname, MGLfloat param);
    void glLightModelfv(MGLenum pname, const MGLfloat* params);
    void glLightModeli(MGLenum pname, MGLint param);
    void glMaterialf(MGLenum face, MGLenum pname, MGLfloat param);
    void glMaterialfv(MGLenum face, MGLenum pname, const MGLfloat* params);
    void glMateriali(MGLenum face, MGLenum pname, MGLint param);
    void glGetMaterialfv(MGLenum face, MGLenum pname, MGLfloat* params);
    void glColorMaterial(MGLenum face, MGLenum mode);

    // display lists
    MGLuint glGenLists(MGLsizei range);
    void glNewList(MGLuint list, MGLenum mode);
    void glEndList();
    void glCallList(MGLuint list);
    void glDeleteLists(MGLuint list, MGLsizei range);
    MGLboolean glIsList(MGLuint list);

    // selection
    void glSelectBuffer(MGLsizei size, MGLuint* buffer);
    MGLint glRenderMode(MGLenum mode);
    void glInitNames();
    void glPushName(MGLuint name);
    void glPopName();
    void glLoadName(MGLuint name);

    // vertex arrays
    void glVertexPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer);
    void glNormalPointer(MGLenum type, MGLsizei stride, const MGLvoid* pointer);
    void glColorPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer);
    void glTexCoordPointer(MGLint size, MGLenum type, MGLsizei stride, const MGLvoid* pointer);
    void glDrawElements(MGLenum mode, MGLsizei count, MGLenum type, const MGLvoid* indices);
    void glDrawArrays(MGLenum mode, MGLint first, MGLsizei count);

    // buffer objects (ARB names, served by the core entry points)
    void glGenBuffersARB(MGLsizei n, MGLuint* buffers);
    void glDeleteBuffersARB(MGLsizei n, const MGLuint* buffers);
    void glBindBufferARB(MGLenum target, MGLuint buffer);
    MGLboolean glIsBufferARB(MGLuint buffer);
    void glBufferDataARB(MGLenum target, MGLsizeiptrARB size, const MGLvoid* data, MGLenum usage);
    void glBufferSubDataARB(MGLenum target, MGLintptrARB offset, MGLsizeiptrARB size, const MGLvoid* data);
    void glGetBufferSubDataARB(MGLenum target, MGLintptrARB offset, MGLsizeiptrARB size, MGLvoid* data);
    MGLvoid* glMapBufferARB(MGLenum target, MGLenum access);
    MGLboolean glUnmapBufferARB(MGLenum target);
    void glGetBufferParameterivARB(MGLenum target, MGLenum pname, MGLint* params);

    // textures
    void glGenTextures(MGLsizei n, MGLuint* textures);
    void glDeleteTextures(MGLsizei n, const MGLuint* textures);
    void glBindTexture(MGLenum target, MGLuint texture);
    void glTexParameteri(MGLenum target, MGLenum pname, MGLint param);
    void glTexEnvi(MGLenum target, MGLenum pname, MGLint param);
    void glTexImage2D(MGLenum target, MGLint level, MGLint internalformat, MGLsizei width, MGLsizei height, MGLint border, MGLenum format, MGLenum type, const MGLvoid* pixels);

private:
    friend class MHardwareRenderer;
    MGLFunctionTable() = default;
    ~MGLFunctionTable() = default;
};
