#pragma once
// The drawable tree over one opened archive below one object path.
//
// A scene builds the root with IObjectDrw(top, false, pathTokens) (see
// IObjectDrw.h), checks isValid(), reads minTime()/maxTime(), sets a time and
// then asks bounds(), triangleCount() and draw() as often as it likes, all on
// the main thread; draw() needs a current OpenGL context. Times are scene
// times in seconds.
//
// Errors: the constructors and setTime()/bounds() may raise
// Alembic::Util::Exception on a damaged archive; draw() may raise it as well
// and never lets anything else out (a refused buffer upload gives the shape up
// with one log line). Callers at a host boundary catch.

#include "draw/DrawState.h"

#include <ImathBox.h>

#include <memory>

namespace Vantrel
{

class Drawable
{
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() = default;

    // Earliest and latest sample time of the subtree; minTime() > maxTime()
    // when nothing in it is animated.
    virtual double minTime() const = 0;
    virtual double maxTime() const = 0;

    // The wrapped object (and its schema) can be read; a drawable only ever
    // loses validity.
    virtual bool isValid() const = 0;

    // Moves the subtree to a scene time, reading what that time needs.
    virtual void setTime(double time) = 0;

    // Bounds of the subtree at the current time (empty when unknown).
    virtual Imath::Box3d bounds() = 0;

    // Triangles drawn at the current time; builds nothing.
    virtual unsigned int triangleCount() = 0;

    // Draws the subtree with the matrices and the OpenGL state in place.
    virtual void draw(const DrawState& state) = 0;
};

typedef std::shared_ptr<Drawable> DrawablePtr;

} // namespace Vantrel
