#pragma once
// One opened archive shown below one object path, shared by every holder node
// with the same cache key (see SceneCache.h).
//
// A scene opens its archive once, in its constructor. A file that opens but is
// no readable archive gives a scene that is kept but not usable(): it has no
// top object and no drawable tree, and setTime() and draw() raise on it, so
// callers ask usable() first. Errors are raised as Alembic::Util::Exception.

#include <Alembic/Abc/All.h>

#include <ImathBox.h>

#include <limits>
#include <memory>
#include <string>

struct ViewportOverrides;

namespace Vantrel
{

class IObjectDrw;

class Scene
{
public:
    // Opens fileName (16 Ogawa streams) and builds the drawable tree along
    // objectPath (a "|"-separated Maya path). Raises when the tree cannot be
    // built or read at its start time.
    Scene(const std::string& fileName, const std::string& objectPath);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The archive opened and the drawable tree is valid.
    bool usable() const;

    // Moves the tree to time t (seconds) and refreshes bounds(); setting the
    // time last set again does not touch the tree. Raises "Invalid Scene: "
    // on a scene that is not usable.
    void setTime(double t);

    // Draws the tree at time t with the holder's selection path, overrides
    // (not owned, may be null) and face orientation, in the current OpenGL
    // context. Raises on a scene that is not usable.
    void draw(const std::string& selection, double t, const ViewportOverrides* overrides, bool flipNormals);

    // Triangles the tree draws at its current time; 0 without a tree.
    unsigned int triangleCount() const;

    const std::string& fileName() const { return m_fileName; }
    const std::string& objectPath() const { return m_objectPath; }
    // The tree's time range in seconds; both 0 when nothing is animated.
    double minTime() const { return m_minTime; }
    double maxTime() const { return m_maxTime; }
    // The time last applied; NaN until one is.
    double currentTime() const { return m_currentTime; }
    // The tree's bounds at currentTime(); empty until taken.
    const Imath::Box3d& bounds() const { return m_bounds; }
    const std::shared_ptr<IObjectDrw>& root() const { return m_root; }

private:
    void requireUsable() const;

    std::string m_fileName;
    std::string m_objectPath;
    Alembic::Abc::IArchive m_archive;
    Alembic::Abc::IObject m_top;
    double m_minTime;
    double m_maxTime;
    double m_currentTime = std::numeric_limits<double>::quiet_NaN();
    Imath::Box3d m_bounds;
    std::shared_ptr<IObjectDrw> m_root;
};

typedef std::shared_ptr<Scene> ScenePtr;

} // namespace Vantrel
