#ifndef ALEMBIC_ABCGEOM_IPOLYMESH_H
#define ALEMBIC_ABCGEOM_IPOLYMESH_H

// Reader of the polygon mesh schema: positions, face indices and counts,
// optional velocities, UVs and normals; face sets are child objects.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IFaceSet.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/IGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class IPolyMeshSchema : public IGeomBaseSchema<PolyMeshSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        // Nothing to reset here: the array pointers start null and a default Box3d is already
        // empty.
        Sample() {}

        Abc::P3fArraySamplePtr getPositions() const { return m_positions; }
        Abc::V3fArraySamplePtr getVelocities() const { return m_velocities; }
        // A flat list for the whole mesh, to be split by the face counts: counts of 4 and 3 take
        // the first four entries for one face and the next three for another.
        Abc::Int32ArraySamplePtr getFaceIndices() const { return m_indices; }
        Abc::Int32ArraySamplePtr getFaceCounts() const { return m_counts; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }

        // Velocities and bounds are left out because a mesh may lack them; check the velocities
        // pointer separately.
        bool valid() const { return m_positions && m_indices && m_counts; }
        explicit operator bool() const { return valid(); }

        void reset()
        {
            m_positions.reset();
            m_velocities.reset();
            m_indices.reset();
            m_counts.reset();
            m_selfBounds.makeEmpty();
        }

    protected:
        // Lets get() fill the fields, which have no public setters.
        friend class IPolyMeshSchema;
        Abc::P3fArraySamplePtr m_positions;
        Abc::V3fArraySamplePtr m_velocities;
        Abc::Int32ArraySamplePtr m_indices;
        Abc::Int32ArraySamplePtr m_counts;
        Abc::Box3d m_selfBounds;
    };

    typedef IPolyMeshSchema this_type;

    IPolyMeshSchema() {}

    IPolyMeshSchema(const ICompoundProperty &iParent, const std::string &iName,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<PolyMeshSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit IPolyMeshSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                             const Argument &iArg1 = Argument())
        : IGeomBaseSchema<PolyMeshSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    size_t getNumSamples() const;
    MeshTopologyVariance getTopologyVariance() const;
    // Stricter than unchanging faces: moving points over fixed faces give kHomogenousTopology and
    // so false. An invalid schema gives true.
    bool isConstant() const { return getTopologyVariance() == kConstantTopology; }
    // Taken from the positions alone, and null if they are not open.
    AbcA::TimeSamplingPtr getTimeSampling() const;

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    IV2fGeomParam getUVsParam() const { return m_uvsParam; }
    IN3fGeomParam getNormalsParam() const { return m_normalsParam; }

    Abc::IInt32ArrayProperty getFaceCountsProperty() const { return m_countsProperty; }
    Abc::IInt32ArrayProperty getFaceIndicesProperty() const { return m_indicesProperty; }
    Abc::IP3fArrayProperty getPositionsProperty() const { return m_positionsProperty; }
    Abc::IV3fArrayProperty getVelocitiesProperty() const { return m_velocitiesProperty; }

    // Face sets: the child objects of the mesh that are face sets, by name.
    void getFaceSetNames(std::vector<std::string> &oFaceSetNames) const;
    // Looks the name up with hasFaceSet() first. Under the throw policy an unknown name throws;
    // otherwise the returned IFaceSet is empty.
    IFaceSet getFaceSet(const std::string &iFaceSetName) const;
    bool hasFaceSet(const std::string &iFaceSetName) const;

    void reset();
    // True when the base schema and the positions, indices and counts are all open. The optional
    // members have no influence.
    bool valid() const;

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    // All handles below are set by init() and cleared by reset(), so a new member has to be added
    // to both.
    Abc::IP3fArrayProperty m_positionsProperty;
    Abc::IV3fArrayProperty m_velocitiesProperty;
    Abc::IInt32ArrayProperty m_indicesProperty;
    Abc::IInt32ArrayProperty m_countsProperty;
    IV2fGeomParam m_uvsParam;
    IN3fGeomParam m_normalsParam;
};

typedef Abc::ISchemaObject<IPolyMeshSchema> IPolyMesh;
typedef Util::shared_ptr<IPolyMesh> IPolyMeshPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
