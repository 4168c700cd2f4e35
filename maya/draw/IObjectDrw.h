#pragma once
// Any archive object: groups its drawable children. The scene's root is one
// of these, built with pruneIfEmpty false.

#include "draw/Drawable.h"

#include <Alembic/Abc/All.h>

#include <map>
#include <string>
#include <vector>

namespace Vantrel
{

class IObjectDrw : public Drawable
{
public:
    // Builds the subtree below object, following path (child names, each a
    // transform) first when it is not empty. With pruneIfEmpty an object
    // left without drawable children becomes invalid.
    IObjectDrw(Alembic::Abc::IObject object, bool pruneIfEmpty, std::vector<std::string> path);
    ~IObjectDrw() override;

    double minTime() const override { return m_minTime; }
    double maxTime() const override { return m_maxTime; }
    bool isValid() const override;
    void setTime(double time) override;
    Imath::Box3d bounds() override;
    unsigned int triangleCount() override;
    void draw(const DrawState& state) override;

    const std::vector<DrawablePtr>& children() const { return m_children; }
    const Alembic::Abc::IObject& object() const { return m_object; }

protected:
    // Sets the times and children of this object (the grouping part of setTime).
    void setChildrenTime(double time);
    void drawChildren(const DrawState& state);
    unsigned int childTriangleCount();
    void widenRange(double from, double to);
    // Empties the per-time caches when Maya's current time moved since the
    // last time they were emptied; returns whether it did.
    bool cacheEpochStep();
    // What the shapes drop when the epoch changes.
    virtual void clearTimeCaches() {}
    // The bounds entry of the current time, created empty when missing.
    Imath::Box3d& boundsEntry();

    Alembic::Abc::IObject m_object;
    double m_minTime;
    double m_maxTime;
    double m_currentTime;
    double m_animTime;
    bool m_animTimeSet = false;
    bool m_visible = true;
    std::vector<DrawablePtr> m_children;
    Alembic::Abc::ISampleSelector m_selector;
    std::map<double, Imath::Box3d> m_boundsCache;

private:
    void buildAlongPath(std::vector<std::string>& path);
    void buildAllChildren();
    void adopt(const DrawablePtr& child);
};

// The largest float, held as a double: the start of every time range.
constexpr double kTimeLimit = 3.4028234663852886e38;

} // namespace Vantrel
