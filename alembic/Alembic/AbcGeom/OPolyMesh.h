#ifndef ALEMBIC_ABCGEOM_OPOLYMESH_H
#define ALEMBIC_ABCGEOM_OPOLYMESH_H

// Writer of the polygon mesh schema. Velocities, UVs and normals are made
// by the first sample that has them, earlier samples padded with empty
// ones; data left out of a later sample repeats the previous sample.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OFaceSet.h>
#include <Alembic/AbcGeom/OGeomBase.h>
#include <Alembic/AbcGeom/OGeomParam.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OPolyMeshSchema : public OGeomBaseSchema<PolyMeshSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }

        // Positions may come as any float32 x 3 array (points or vectors).
        Sample(const AbcA::ArraySample &iPos, const Abc::Int32ArraySample &iInd,
               const Abc::Int32ArraySample &iCnt, const OV2fGeomParam::Sample &iUVs = OV2fGeomParam::Sample(),
               const ON3fGeomParam::Sample &iNormals = ON3fGeomParam::Sample())
            : m_positions(AsTypedSample<P3fTPTraits>(iPos)), m_indices(iInd), m_counts(iCnt), m_uvs(iUVs),
              m_normals(iNormals)
        {
            m_selfBounds.makeEmpty();
        }

        const Abc::P3fArraySample &getPositions() const { return m_positions; }
        void setPositions(const AbcA::ArraySample &iSmp) { m_positions = AsTypedSample<P3fTPTraits>(iSmp); }

        const Abc::V3fArraySample &getVelocities() const { return m_velocities; }
        void setVelocities(const AbcA::ArraySample &iVelocities)
        {
            m_velocities = AsTypedSample<V3fTPTraits>(iVelocities);
        }

        const Abc::Int32ArraySample &getFaceIndices() const { return m_indices; }
        void setFaceIndices(const Abc::Int32ArraySample &iIndices) { m_indices = iIndices; }

        const Abc::Int32ArraySample &getFaceCounts() const { return m_counts; }
        void setFaceCounts(const Abc::Int32ArraySample &iCounts) { m_counts = iCounts; }

        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        void setSelfBounds(const Abc::Box3d &iBnds) { m_selfBounds = iBnds; }

        const OV2fGeomParam::Sample &getUVs() const { return m_uvs; }
        void setUVs(const OV2fGeomParam::Sample &iUVs) { m_uvs = iUVs; }

        const ON3fGeomParam::Sample &getNormals() const { return m_normals; }
        void setNormals(const ON3fGeomParam::Sample &iNormals) { m_normals = iNormals; }

        void reset()
        {
            m_positions = Abc::P3fArraySample();
            m_velocities = Abc::V3fArraySample();
            m_indices = Abc::Int32ArraySample();
            m_counts = Abc::Int32ArraySample();
            m_selfBounds.makeEmpty();
            m_uvs.reset();
            m_normals.reset();
        }

    protected:
        Abc::P3fArraySample m_positions;
        Abc::V3fArraySample m_velocities;
        Abc::Int32ArraySample m_indices;
        Abc::Int32ArraySample m_counts;
        Abc::Box3d m_selfBounds;
        OV2fGeomParam::Sample m_uvs;
        ON3fGeomParam::Sample m_normals;
    };

    typedef OPolyMeshSchema this_type;

    OPolyMeshSchema() : m_numSamples(0) {}

    OPolyMeshSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                    const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const { return m_numSamples; }

    void set(const Sample &iSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    // The "sourceName" of the UV set, given before the first sample with UVs.
    void setUVSourceName(const std::string &iName) { m_uvSourceName = iName; }

    OV2fGeomParam getUVsParam() const { return m_uvsParam; }
    ON3fGeomParam getNormalsParam() const { return m_normalsParam; }

    // Face sets: child objects of the mesh, with time sampling 0 unless changed.
    OFaceSet createFaceSet(const std::string &iFaceSetName);
    void getFaceSetNames(std::vector<std::string> &oFaceSetNames) const;
    OFaceSet getFaceSet(const std::string &iFaceSetName) const;
    bool hasFaceSet(const std::string &iFaceSetName) const;

    void reset();
    bool valid() const { return OGeomBaseSchema<PolyMeshSchemaInfo>::valid() && m_positionsProperty.valid(); }

private:
    void createVelocities();
    void createUVs(const OV2fGeomParam::Sample &iSamp);
    void createNormals(const ON3fGeomParam::Sample &iSamp);

    // Released in the reverse of this order when the schema closes: normals,
    // UVs, face sets, counts, indices, velocities, positions.
    Abc::OP3fArrayProperty m_positionsProperty;
    Abc::OV3fArrayProperty m_velocitiesProperty;
    Abc::OInt32ArrayProperty m_indicesProperty;
    Abc::OInt32ArrayProperty m_countsProperty;
    std::map<std::string, OFaceSet> m_faceSets;
    OV2fGeomParam m_uvsParam;
    ON3fGeomParam m_normalsParam;
    std::string m_uvSourceName;
    size_t m_numSamples;
};

typedef Abc::OSchemaObject<OPolyMeshSchema> OPolyMesh;
typedef Util::shared_ptr<OPolyMesh> OPolyMeshPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
