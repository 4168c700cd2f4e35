#pragma once
// What points and curves share: both are drawn as one OpenGL point per
// position, from one PointsHelper per scene time.

#include "draw/IObjectDrw.h"
#include "draw/PointsHelper.h"

namespace Vantrel
{

class PointShapeDrw : public IObjectDrw
{
public:
    void setTime(double time) override;
    Imath::Box3d bounds() override;
    void draw(const DrawState& state) override;

    struct TimeEntry
    {
        PointsHelper helper;
        Alembic::Abc::P3fArraySamplePtr positions;
        bool needsUpdate = false;
        bool visible = true;
    };
    const TimeEntry* currentEntry() const;
    size_t entryCount() const { return m_helpers.size(); }

protected:
    PointShapeDrw(Alembic::Abc::IObject object, std::vector<std::string> path);

    // The shape's typed object (for visibility) and its schema's parts.
    virtual const Alembic::Abc::IObject& shapeObject() const = 0;
    // Positions change over time (else sample 0 serves every time).
    virtual bool varies() const = 0;
    virtual bool hasSamples() const = 0;
    // The positions at the selector.
    virtual Alembic::Abc::P3fArraySamplePtr readPositions(const Alembic::Abc::ISampleSelector& selector) = 0;
    // Drops the schema and the typed object: the shape is given up.
    virtual void resetShape() = 0;

    void clearTimeCaches() override;
    void finishConstruction(Alembic::Abc::IBox3dProperty bounds,
                            Alembic::AbcCoreAbstract::TimeSamplingPtr sampling, size_t samples);

    Alembic::Abc::P3fArraySamplePtr m_positions;
    Alembic::Abc::IBox3dProperty m_boundsProperty;

private:
    void updateBuffers(TimeEntry& entry);

    std::map<double, TimeEntry> m_helpers;
};

} // namespace Vantrel
