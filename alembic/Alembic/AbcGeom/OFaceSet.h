#ifndef ALEMBIC_ABCGEOM_OFACESET_H
#define ALEMBIC_ABCGEOM_OFACESET_H

// Writer of a face set. Its bounds are stored as given (the empty box by
// default), never computed.

#include <Alembic/AbcGeom/FaceSetExclusivity.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/OGeomBase.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class OFaceSetSchema : public OGeomBaseSchema<FaceSetSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() { reset(); }
        explicit Sample(const Abc::Int32ArraySample &iFaces) : m_faces(iFaces) { m_selfBounds.makeEmpty(); }

        const Abc::Int32ArraySample &getFaces() const { return m_faces; }
        void setFaces(const Abc::Int32ArraySample &iFaces) { m_faces = iFaces; }

        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        void setSelfBounds(const Abc::Box3d &iBnds) { m_selfBounds = iBnds; }

        void reset()
        {
            m_faces = Abc::Int32ArraySample();
            m_selfBounds.makeEmpty();
        }

    protected:
        // Refers to the caller's array without owning it, so that memory must stay alive until the
        // sample has been passed to set().
        Abc::Int32ArraySample m_faces;
        Abc::Box3d m_selfBounds;
    };

    typedef OFaceSetSchema this_type;

    OFaceSetSchema() : m_numSamples(0), m_exclusivity(kFaceSetNonExclusive) {}

    OFaceSetSchema(AbcA::CompoundPropertyWriterPtr iParent, const std::string &iName,
                   const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument(),
                   const Argument &iArg2 = Argument(), const Argument &iArg3 = Argument());

    AbcA::TimeSamplingPtr getTimeSampling() const;
    size_t getNumSamples() const { return m_numSamples; }

    void set(const Sample &iSamp);
    void setFromPrevious();

    void setTimeSampling(uint32_t iIndex);
    void setTimeSampling(AbcA::TimeSamplingPtr iTime);

    // Stored (in ".facesExclusive") once it differs from the default.
    void setFaceExclusivity(FaceSetExclusivity iFacesExclusive);
    FaceSetExclusivity getFaceExclusivity() const { return m_exclusivity; }

    void reset();
    // Needs the face list as well as the schema compound. The exclusivity property is left out of
    // the test because it may rightly be absent.
    bool valid() const { return OGeomBaseSchema<FaceSetSchemaInfo>::valid() && m_facesProperty.valid(); }

private:
    Abc::OInt32ArrayProperty m_facesProperty;
    // Empty as long as the exclusivity has kept its default.
    Abc::OUInt32Property m_exclusiveProperty;
    size_t m_numSamples;
    FaceSetExclusivity m_exclusivity;
};

typedef Abc::OSchemaObject<OFaceSetSchema> OFaceSet;
typedef Util::shared_ptr<OFaceSet> OFaceSetPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
