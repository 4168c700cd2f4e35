#pragma once
// An archive polygon mesh, drawn from one MeshHelper per scene time.

#include "draw/IObjectDrw.h"
#include "draw/MeshHelper.h"

#include <Alembic/AbcGeom/IPolyMesh.h>

namespace Vantrel
{

class IPolyMeshDrw : public IObjectDrw
{
public:
    IPolyMeshDrw(Alembic::AbcGeom::IPolyMesh mesh, std::vector<std::string> path);

    bool isValid() const override;
    void setTime(double time) override;
    Imath::Box3d bounds() override;
    unsigned int triangleCount() override;
    void draw(const DrawState& state) override;

    // What one scene time needs: the samples read for it, whether its
    // buffers still have to be built from them, and the buffers.
    struct TimeEntry
    {
        MeshHelper helper;
        Alembic::AbcGeom::IPolyMeshSchema::Sample sample;
        Alembic::Abc::N3fArraySamplePtr normals;
        double weight = 0.0;
        Alembic::Abc::index_t nextIndex = 0;
        bool needsUpdate = false;
        bool visible = true;
    };
    // The entry of the current time; null when none was made.
    const TimeEntry* currentEntry() const;
    size_t entryCount() const { return m_helpers.size(); }
    double weight() const { return m_weight; }
    Alembic::Abc::index_t baseIndex() const { return m_baseIndex; }
    Alembic::Abc::index_t nextIndex() const { return m_nextIndex; }

protected:
    void clearTimeCaches() override;

private:
    // Reads what time needs into a new entry (after the visibility test).
    void readTime(double time);
    void updateBuffers(TimeEntry& entry);
    void applyColor(const DrawState& state) const;

    Alembic::AbcGeom::IPolyMesh m_mesh;
    Alembic::AbcGeom::IPolyMeshSchema::Sample m_sample;
    Alembic::Abc::IBox3dProperty m_selfBoundsProperty;
    std::map<double, TimeEntry> m_helpers;
    double m_weight = 0.0;
    Alembic::Abc::index_t m_baseIndex = 0;
    Alembic::Abc::index_t m_nextIndex = 0;
};

} // namespace Vantrel
