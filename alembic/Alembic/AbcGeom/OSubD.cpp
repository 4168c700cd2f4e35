#include <Alembic/AbcGeom/OSubD.h>
#include <Alembic/AbcGeom/SchemaTimeSampling.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

// Positions, face indices, face counts and self bounds are made here because set() and
// setFromPrevious() write them without first testing that they exist. If creating one throws, the
// closing guard resets the schema, after which valid() is false.
OSubDSchema::OSubDSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                         const Argument &iArg0, const Argument &iArg1, const Argument &iArg2,
                         const Argument &iArg3)
    : OGeomBaseSchema<SubDSchemaInfo>(iParent, iName, iArg0, iArg1, iArg2, iArg3), m_numSamples(0)
{
    if (!OGeomBaseSchema<SubDSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("OSubDSchema::OSubDSchema()");
    // Has to come before the first property is created. The value is also kept for the properties
    // that set() makes later.
    m_timeSamplingIndex = ResolveTimeSamplingIndex(*this, iArg0, iArg1, iArg2, iArg3);
    const OCompoundProperty self(*this);
    createSelfBoundsProperty(m_timeSamplingIndex, 0);
    AbcA::MetaData md;
    SetGeometryScope(md, kVertexScope);
    m_positionsProperty = Abc::OP3fArrayProperty(self, "P", md, m_timeSamplingIndex);
    m_faceIndicesProperty = Abc::OInt32ArrayProperty(self, ".faceIndices", m_timeSamplingIndex);
    m_faceCountsProperty = Abc::OInt32ArrayProperty(self, ".faceCounts", m_timeSamplingIndex);
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

AbcA::TimeSamplingPtr OSubDSchema::getTimeSampling() const
{
    // A default-constructed or reset schema has no positions property and gives a null pointer.
    return m_positionsProperty ? m_positionsProperty.getTimeSampling() : AbcA::TimeSamplingPtr();
}

// Stores one integer rule; the null value itself is never written, it means "not given". If a rule
// is first given as 2 in the third sample, m_numSamples is 2, so the property is created and
// receives 0, 0, 2. A fourth sample without the rule repeats the 2. While no sample has given the
// rule, nothing is created.
void OSubDSchema::setIntRule(Abc::OInt32Property &ioProp, const char *iName, int32_t iValue)
{
    if (iValue != ABC_GEOM_SUBD_NULL_INT_VALUE && !ioProp) {
        ioProp = Abc::OInt32Property(OCompoundProperty(*this), iName, m_timeSamplingIndex);
        for (size_t i = 0; i < m_numSamples; ++i) { ioProp.set(0); }
    }
    if (!ioProp) { return; }
    if (iValue != ABC_GEOM_SUBD_NULL_INT_VALUE) { ioProp.set(iValue); }
    else { ioProp.setFromPrevious(); }
}

// Creates an array property the first time it is wanted and writes one empty sample for each
// sample already stored, so the caller's next write lands at index m_numSamples. Calling it again
// on an existing property does nothing, which lets set() call it freely.
template <class PROP>
void OSubDSchema::ensureArray(PROP &ioProp, const char *iName)
{
    if (ioProp) { return; }
    ioProp = PROP(OCompoundProperty(*this), iName, m_timeSamplingIndex);
    const typename PROP::sample_type empty;
    for (size_t i = 0; i < m_numSamples; ++i) { ioProp.set(empty); }
}

// The data pointer, not the length, decides whether an array counts as given and so whether the
// property is created. Once the property exists it gets a write for every later sample, given or
// not, to keep its count level with the others.
template <class PROP, class SAMP>
void OSubDSchema::setOptionalArray(PROP &ioProp, const char *iName, const SAMP &iSamp)
{
    if (iSamp.getData()) { ensureArray(ioProp, iName); }
    if (ioProp) { SetPropUsePrevIfNull(ioProp, iSamp); }
}

void OSubDSchema::set(const Sample &iSamp)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OSubDSchema::set()");
    // Checked before the first write, so a call on an invalid schema adds no sample to any
    // property.
    ABCA_ASSERT(m_positionsProperty, "OSubDSchema::set() on an invalid schema");

    SetPropUsePrevIfNull(m_positionsProperty, iSamp.getPositions());
    SetPropUsePrevIfNull(m_faceIndicesProperty, iSamp.getFaceIndices());
    SetPropUsePrevIfNull(m_faceCountsProperty, iSamp.getFaceCounts());

    // Bounds as given, else from the positions, else those of the previous sample.
    if (!iSamp.getSelfBounds().isEmpty()) {
        m_selfBoundsProperty.set(iSamp.getSelfBounds());
    } else if (iSamp.getPositions().getData() || m_selfBoundsProperty.getNumSamples() == 0) {
        // An empty box in the sample means that no bounds were given. With points (0,0,0) and
        // (1,2,3) the stored box spans exactly those two corners. The test for zero samples sends
        // the first sample here too, since there is no earlier box to repeat.
        m_selfBoundsProperty.set(ComputeBoundsFromPositions(iSamp.getPositions()));
    } else {
        m_selfBoundsProperty.setFromPrevious();
    }

    setOptionalArray(m_velocitiesProperty, ".velocities", iSamp.getVelocities());

    setIntRule(m_faceVaryingInterpolateBoundaryProperty, ".faceVaryingInterpolateBoundary",
               iSamp.getFaceVaryingInterpolateBoundary());
    setIntRule(m_faceVaryingPropagateCornersProperty, ".faceVaryingPropagateCorners",
               iSamp.getFaceVaryingPropagateCorners());
    setIntRule(m_interpolateBoundaryProperty, ".interpolateBoundary", iSamp.getInterpolateBoundary());

    // Creases and corners come as groups: the whole group once any member is given.
    if (iSamp.getCreaseIndices().getData() || iSamp.getCreaseLengths().getData() ||
        iSamp.getCreaseSharpnesses().getData()) {
        // All three are padded from the same m_numSamples, so the members of a group start with
        // equal sample counts even if the sample brings just one of them.
        ensureArray(m_creaseIndicesProperty, ".creaseIndices");
        ensureArray(m_creaseLengthsProperty, ".creaseLengths");
        ensureArray(m_creaseSharpnessesProperty, ".creaseSharpnesses");
    }
    // These calls also run for samples without creases: properties that exist then repeat their
    // last value, and a surface that never had creases gets no properties.
    setOptionalArray(m_creaseIndicesProperty, ".creaseIndices", iSamp.getCreaseIndices());
    setOptionalArray(m_creaseLengthsProperty, ".creaseLengths", iSamp.getCreaseLengths());
    setOptionalArray(m_creaseSharpnessesProperty, ".creaseSharpnesses", iSamp.getCreaseSharpnesses());
    if (iSamp.getCornerIndices().getData() || iSamp.getCornerSharpnesses().getData()) {
        ensureArray(m_cornerIndicesProperty, ".cornerIndices");
        ensureArray(m_cornerSharpnessesProperty, ".cornerSharpnesses");
    }
    setOptionalArray(m_cornerIndicesProperty, ".cornerIndices", iSamp.getCornerIndices());
    setOptionalArray(m_cornerSharpnessesProperty, ".cornerSharpnesses", iSamp.getCornerSharpnesses());
    setOptionalArray(m_holesProperty, ".holes", iSamp.getHoles());

    // The scheme has no "not given" state. If the third sample is the first to say "bilinear", the
    // property receives "catmull-clark" twice and then "bilinear". A later sample whose scheme was
    // left at its default stores "catmull-clark" again instead of repeating "bilinear".
    if (iSamp.getSubdivisionScheme() != "catmull-clark" && !m_subdSchemeProperty) {
        m_subdSchemeProperty = Abc::OStringProperty(OCompoundProperty(*this), ".scheme", m_timeSamplingIndex);
        for (size_t i = 0; i < m_numSamples; ++i) { m_subdSchemeProperty.set(std::string("catmull-clark")); }
    }
    if (m_subdSchemeProperty) { m_subdSchemeProperty.set(iSamp.getSubdivisionScheme()); }

    // The first sample with UVs fixes for good whether the parameter is indexed and which scope it
    // has. The source name goes into the metadata at this moment, so changing it afterwards has no
    // effect on the parameter.
    if (iSamp.getUVs().getVals().getData() && !m_uvsParam) {
        AbcA::MetaData md;
        if (!m_uvSourceName.empty()) { md.set("sourceName", m_uvSourceName); }
        m_uvsParam = OV2fGeomParam(OCompoundProperty(*this), "uv", iSamp.getUVs().isIndexed(),
                                   iSamp.getUVs().getScope(), 1, m_timeSamplingIndex, md);
        OV2fGeomParam::Sample empty;
        // The padding samples carry the same scope the parameter was created with.
        empty.setScope(iSamp.getUVs().getScope());
        for (size_t i = 0; i < m_numSamples; ++i) { m_uvsParam.set(empty); }
    }
    if (m_uvsParam) { m_uvsParam.set(iSamp.getUVs()); }

    // Must stay behind the writes above: until here the count means "samples before this one",
    // which is what the padding loops rely on.
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

// Repeats the last sample in every property that set() has written so far. A property created by
// set() has to be listed here as well, or its sample count falls behind the rest. Optional ones
// are tested first because they may not exist yet.
void OSubDSchema::setFromPrevious()
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OSubDSchema::setFromPrevious()");
    ABCA_ASSERT(m_numSamples > 0, "OSubDSchema::setFromPrevious() before any sample was set");
    m_positionsProperty.setFromPrevious();
    m_faceIndicesProperty.setFromPrevious();
    m_faceCountsProperty.setFromPrevious();
    if (m_faceVaryingInterpolateBoundaryProperty) { m_faceVaryingInterpolateBoundaryProperty.setFromPrevious(); }
    if (m_faceVaryingPropagateCornersProperty) { m_faceVaryingPropagateCornersProperty.setFromPrevious(); }
    if (m_interpolateBoundaryProperty) { m_interpolateBoundaryProperty.setFromPrevious(); }
    if (m_creaseIndicesProperty) { m_creaseIndicesProperty.setFromPrevious(); }
    if (m_creaseLengthsProperty) { m_creaseLengthsProperty.setFromPrevious(); }
    if (m_creaseSharpnessesProperty) { m_creaseSharpnessesProperty.setFromPrevious(); }
    if (m_cornerIndicesProperty) { m_cornerIndicesProperty.setFromPrevious(); }
    if (m_cornerSharpnessesProperty) { m_cornerSharpnessesProperty.setFromPrevious(); }
    if (m_holesProperty) { m_holesProperty.setFromPrevious(); }
    if (m_subdSchemeProperty) { m_subdSchemeProperty.setFromPrevious(); }
    if (m_velocitiesProperty) { m_velocitiesProperty.setFromPrevious(); }
    m_selfBoundsProperty.setFromPrevious();
    if (m_uvsParam) { m_uvsParam.setFromPrevious(); }
    ++m_numSamples;
    ALEMBIC_ABCGEOM_CALL_END();
}

// The index is stored as well as applied, so properties created after this call follow it too. A
// new property needs a line in the list below. Face sets are not retimed.
void OSubDSchema::setTimeSampling(uint32_t iIndex)
{
    ALEMBIC_ABCGEOM_CALL_BEGIN("OSubDSchema::setTimeSampling()");
    m_timeSamplingIndex = iIndex;
    // A generic lambda, because the properties have different types; handles still empty are
    // skipped.
    const auto retime = [iIndex](auto &prop) {
        if (prop) { prop.setTimeSampling(iIndex); }
    };
    retime(m_positionsProperty);
    retime(m_faceIndicesProperty);
    retime(m_faceCountsProperty);
    retime(m_faceVaryingInterpolateBoundaryProperty);
    retime(m_faceVaryingPropagateCornersProperty);
    retime(m_interpolateBoundaryProperty);
    retime(m_creaseIndicesProperty);
    retime(m_creaseLengthsProperty);
    retime(m_creaseSharpnessesProperty);
    retime(m_cornerIndicesProperty);
    retime(m_cornerSharpnessesProperty);
    retime(m_holesProperty);
    retime(m_subdSchemeProperty);
    retime(m_velocitiesProperty);
    retime(m_selfBoundsProperty);
    retime(m_childBoundsProperty);
    retime(m_uvsParam);
    ALEMBIC_ABCGEOM_CALL_END();
}

// Registers the time sampling first and then hands its index to the overload above. A null pointer
// or an invalid schema leaves everything as it was.
void OSubDSchema::setTimeSampling(AbcA::TimeSamplingPtr iTime)
{
    if (!iTime || !valid()) { return; }
    uint32_t index = 0;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OSubDSchema::setTimeSampling(TimeSamplingPtr)");
    index = AddTimeSampling(*this, *iTime);
    ALEMBIC_ABCGEOM_CALL_END();
    setTimeSampling(index);
}

// Names must be unique within the surface. The result stays an empty handle unless the face set
// was really created.
OFaceSet OSubDSchema::createFaceSet(const std::string &iFaceSetName)
{
    OFaceSet result;
    ALEMBIC_ABCGEOM_CALL_BEGIN("OSubDSchema::createFaceSet()");
    ABCA_ASSERT(m_faceSets.find(iFaceSetName) == m_faceSets.end(),
                "The subdivision surface already has a face set named " << iFaceSetName);
    result = OFaceSet(getObject(), iFaceSetName);
    // Keeping a handle here is what lets getFaceSet() and getFaceSetNames() find the set later.
    m_faceSets[iFaceSetName] = result;
    ALEMBIC_ABCGEOM_CALL_END();
    return result;
}

// Names come in the sorted order of the map, not in order of creation: "b" made before "a" is
// listed after it. Earlier contents of the vector are dropped.
void OSubDSchema::getFaceSetNames(std::vector<std::string> &oFaceSetNames) const
{
    oFaceSetNames.clear();
    for (const auto &entry : m_faceSets) { oFaceSetNames.push_back(entry.first); }
}

OFaceSet OSubDSchema::getFaceSet(const std::string &iFaceSetName) const
{
    // Uses find() because operator[] would insert an empty entry for an unknown name; such a name
    // gives an empty handle instead.
    auto it = m_faceSets.find(iFaceSetName);
    return it == m_faceSets.end() ? OFaceSet() : it->second;
}

bool OSubDSchema::hasFaceSet(const std::string &iFaceSetName) const
{
    return m_faceSets.find(iFaceSetName) != m_faceSets.end();
}

// Also run by the constructor's guard when creation fails, so it must cope with handles that were
// never filled. The UV source name is kept.
void OSubDSchema::reset()
{
    m_positionsProperty.reset();
    m_faceIndicesProperty.reset();
    m_faceCountsProperty.reset();
    m_faceVaryingInterpolateBoundaryProperty.reset();
    m_faceVaryingPropagateCornersProperty.reset();
    m_interpolateBoundaryProperty.reset();
    m_creaseIndicesProperty.reset();
    m_creaseLengthsProperty.reset();
    m_creaseSharpnessesProperty.reset();
    m_cornerIndicesProperty.reset();
    m_cornerSharpnessesProperty.reset();
    m_holesProperty.reset();
    m_subdSchemeProperty.reset();
    m_velocitiesProperty.reset();
    m_uvsParam.reset();
    m_faceSets.clear();
    m_numSamples = 0;
    // The base goes last, after the handles to the properties inside the schema have been let go.
    OGeomBaseSchema<SubDSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
