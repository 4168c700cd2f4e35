#include <Alembic/AbcGeom/OPolyMesh.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

OPolyMeshSchema::OPolyMeshSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                                 const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                                 const Argument &iArg3)
    : OGeomBaseSchema<PolyMeshSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_numSamples(0)
{
    if (!OGeomBaseSchema<PolyMeshSchemaInfo>::valid()) { return; }
    // A failure inside this guarded block resets the schema, so it does not stay half built.
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OPolyMeshSchema::OPolyMeshSchema()");
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    const OCompoundProperty self(*this);
    createSelfBoundsProperty(m_timeSamplingIndex, 0);
    AbcA::MetaData md;
    SetGeometryScope(md, kVertexScope);
    // The vertex scope is recorded on the positions only; indices and counts get no scope
    // metadata.
    m_positionsProperty = Abc::OP3fArrayProperty(self, "P", md, m_timeSamplingIndex);
    m_indicesProperty = Abc::OInt32ArrayProperty(self, ".faceIndices", m_timeSamplingIndex);
    m_countsProperty = Abc::OInt32ArrayProperty(self, ".faceCounts", m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OPolyMeshSchema::getTimeSampling() const
{
    return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

void OPolyMeshSchema::createVelocities()
{
    m_velocitiesProperty = Abc::OV3fArrayProperty(OCompoundProperty(*this), ".velocities", m_timeSamplingIndex);
    const Abc::V3fArraySample empty;
    // One blank entry for each finished sample. With m_numSamples at 3, the velocities of the
    // current sample become entry 3, the same number its positions have.
    for (size_t i = 0; i < m_numSamples; ++i) { m_velocitiesProperty.set(empty); }
}

void OPolyMeshSchema::createUVs(const OV2fGeomParam::Sample &iSamp)
{
    AbcA::MetaData md;
    // Metadata is fixed when the property is created, so the source name must be known before the
    // first sample with UVs; without a name the key is left out.
    if (!m_uvSourceName.empty()) { md.set("sourceName", m_uvSourceName); }
    // Layout and scope come from this first UV sample, and later samples have to follow them.
    m_uvsParam = OV2fGeomParam(OCompoundProperty(*this), "uv", iSamp.isIndexed(), iSamp.getScope(), 1,
                               m_timeSamplingIndex, md);
    OV2fGeomParam::Sample empty;
    empty.setScope(iSamp.getScope());
    // An indexed parameter pads its ".indices" here too, since it goes by its own layout and not
    // by that of the blank sample.
    for (size_t i = 0; i < m_numSamples; ++i) { m_uvsParam.set(empty); }
}

void OPolyMeshSchema::createNormals(const ON3fGeomParam::Sample &iSamp)
{
    // As with UVs, the first sample that has normals settles layout and scope for the rest.
    m_normalsParam = ON3fGeomParam(OCompoundProperty(*this), "N", iSamp.isIndexed(), iSamp.getScope(), 1,
                                   m_timeSamplingIndex);
    ON3fGeomParam::Sample empty;
    empty.setScope(iSamp.getScope());
    for (size_t i = 0; i < m_numSamples; ++i) { m_normalsParam.set(empty); }
}

void OPolyMeshSchema::set(const Sample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPolyMeshSchema::set()");
    ABCA_ASSERT(m_positionsProperty, "OPolyMeshSchema::set() on an invalid schema");

    // Only real data creates an optional property, so a mesh without velocities, UVs or normals
    // stores nothing for them. Creation has to happen while m_numSamples still counts just the
    // earlier samples.
    if (iSamp.getVelocities().getData() && !m_velocitiesProperty) { createVelocities(); }
    if (iSamp.getUVs().getVals().getData() && !m_uvsParam) { createUVs(iSamp.getUVs()); }
    if (iSamp.getNormals().getVals().getData() && !m_normalsParam) { createNormals(iSamp.getNormals()); }

    // Each of the three arrays falls back on its own earlier data. A deforming mesh can thus give
    // its indices and counts once and afterwards pass positions alone, with the topology repeated.
    SetPropUsePrevIfNull(m_positionsProperty, iSamp.getPositions());
    SetPropUsePrevIfNull(m_indicesProperty, iSamp.getFaceIndices());
    SetPropUsePrevIfNull(m_countsProperty, iSamp.getFaceCounts());
    // Once the property exists it gets an entry for every sample, with or without new velocities,
    // so that its numbering does not fall behind.
    if (m_velocitiesProperty) { SetPropUsePrevIfNull(m_velocitiesProperty, iSamp.getVelocities()); }

    // Bounds as given, else from the positions, else those of the previous sample.
    if (!iSamp.getSelfBounds().isEmpty()) {
        m_selfBoundsProperty.set(iSamp.getSelfBounds());
    } else if (iSamp.getPositions().getData() || m_selfBoundsProperty.getNumSamples() == 0) {
        m_selfBoundsProperty.set(ComputeBoundsFromPositions(iSamp.getPositions()));
    } else {
        m_selfBoundsProperty.setFromPrevious();
    }

    if (m_uvsParam) { m_uvsParam.set(iSamp.getUVs()); }
    if (m_normalsParam) { m_normalsParam.set(iSamp.getNormals()); }
    // Raised last, because the padding above relies on the old value.
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPolyMeshSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPolyMeshSchema::setFromPrevious()");
    // With no earlier sample the properties would have nothing to repeat.
    ABCA_ASSERT(m_numSamples > 0, "OPolyMeshSchema::setFromPrevious() before any sample was set");
    m_positionsProperty.setFromPrevious();
    m_indicesProperty.setFromPrevious();
    m_countsProperty.setFromPrevious();
    // Optional properties are repeated only if they exist; skipping one that does would leave it a
    // sample short of the positions.
    if (m_velocitiesProperty) { m_velocitiesProperty.setFromPrevious(); }
    m_selfBoundsProperty.setFromPrevious();
    if (m_uvsParam) { m_uvsParam.setFromPrevious(); }
    if (m_normalsParam) { m_normalsParam.setFromPrevious(); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPolyMeshSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPolyMeshSchema::setTimeSampling()");
    // Remembered for velocities, UVs, normals and child bounds that may be created later; the
    // properties that already exist are switched one by one below.
    m_timeSamplingIndex = iIndex;
    if (m_positionsProperty) { m_positionsProperty.setTimeSampling(iIndex); }
    if (m_indicesProperty) { m_indicesProperty.setTimeSampling(iIndex); }
    if (m_countsProperty) { m_countsProperty.setTimeSampling(iIndex); }
    if (m_velocitiesProperty) { m_velocitiesProperty.setTimeSampling(iIndex); }
    if (m_selfBoundsProperty) { m_selfBoundsProperty.setTimeSampling(iIndex); }
    if (m_childBoundsProperty) { m_childBoundsProperty.setTimeSampling(iIndex); }
    if (m_uvsParam) { m_uvsParam.setTimeSampling(iIndex); }
    if (m_normalsParam) { m_normalsParam.setTimeSampling(iIndex); }
    ALEMBIC_ABCGEOM_CALL_END();
}

void OPolyMeshSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPolyMeshSchema::setTimeSampling(TimeSamplingPtr)");
    // The archive hands back an index for this sampling, and the index overload then applies it to
    // the properties.
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

OFaceSet OPolyMeshSchema::createFaceSet(const std::string &iFaceSetName)
{
    // Declared outside the guarded block so that there is something to return if the block fails
    // without throwing: an empty face set.
    OFaceSet result;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OPolyMeshSchema::createFaceSet()");
    // Names must be unique within the mesh, as each one becomes the name of a child object and the
    // key in the map.
    ABCA_ASSERT(m_faceSets.find(iFaceSetName) == m_faceSets.end(),
                "The mesh already has a face set named " << iFaceSetName);
    result = OFaceSet(getObject(), iFaceSetName);
    // The map keeps its own handle, so the face set can be fetched again through getFaceSet()
    // after the caller has dropped the returned one.
    m_faceSets[iFaceSetName] = result;
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

void OPolyMeshSchema::getFaceSetNames(std::vector<std::string> &oFaceSetNames) const
{
    // Whatever the caller's vector held before is discarded.
    oFaceSetNames.clear();
    for (const auto &entry : m_faceSets) { oFaceSetNames.push_back(entry.first); }
}

OFaceSet OPolyMeshSchema::getFaceSet(const std::string &iFaceSetName) const
{
    auto it = m_faceSets.find(iFaceSetName);
    // An unknown name gives an empty face set and no error; hasFaceSet() tells the cases apart
    // beforehand.
    return it == m_faceSets.end() ? OFaceSet() : it->second;
}

bool OPolyMeshSchema::hasFaceSet(const std::string &iFaceSetName) const
{
    return m_faceSets.find(iFaceSetName) != m_faceSets.end();
}

void OPolyMeshSchema::reset()
{
    m_positionsProperty.reset();
    m_indicesProperty.reset();
    m_countsProperty.reset();
    m_velocitiesProperty.reset();
    m_uvsParam.reset();
    m_normalsParam.reset();
    // Drops only the handles kept here; copies held by callers remain theirs.
    m_faceSets.clear();
    m_numSamples = 0;
    // The base goes last, since it releases the compound that the mesh properties belong to.
    OGeomBaseSchema<PolyMeshSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
