#ifndef ALEMBIC_ABCGEOM_IFACESET_H
#define ALEMBIC_ABCGEOM_IFACESET_H

// Reader of a face set: a child object of a mesh listing some of its faces.

#include <Alembic/AbcGeom/FaceSetExclusivity.h>
#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/IGeomBase.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

class IFaceSetSchema : public IGeomBaseSchema<FaceSetSchemaInfo>
{
public:
    class Sample
    {
    public:
        typedef Sample this_type;

        Sample() {}

        Abc::Int32ArraySamplePtr getFaces() const { return m_faces; }
        Abc::Box3d getSelfBounds() const { return m_selfBounds; }

        // Only the array pointer counts: a face array of length zero is still valid, and the
        // bounds play no part.
        bool valid() const { return m_faces.get() != nullptr; }
        explicit operator bool() const { return valid(); }

        void reset()
        {
            m_faces.reset();
            // An empty box has its minimum above its maximum, so extending it by a point gives
            // just that point; a zeroed box would keep the origin inside.
            m_selfBounds.makeEmpty();
        }

    protected:
        friend class IFaceSetSchema;
        Abc::Int32ArraySamplePtr m_faces;
        Abc::Box3d m_selfBounds;
    };

    typedef IFaceSetSchema this_type;

    IFaceSetSchema() {}

    IFaceSetSchema(const ICompoundProperty &iParent, const std::string &iName,
                   const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<FaceSetSchemaInfo>(iParent, iName, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    explicit IFaceSetSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                            const Argument &iArg1 = Argument())
        : IGeomBaseSchema<FaceSetSchemaInfo>(iParent, iArg0, iArg1)
    {
        init(iArg0, iArg1);
    }

    size_t getNumSamples() const { return m_facesProperty ? m_facesProperty.getNumSamples() : 0; }
    // Looks at the face list alone, so self bounds that change over time do not make this false.
    bool isConstant() const { return !m_facesProperty || m_facesProperty.isConstant(); }
    AbcA::TimeSamplingPtr getTimeSampling() const;

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const;
    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }

    // The last sample of ".facesExclusive"; non-exclusive when absent.
    FaceSetExclusivity getFaceExclusivity() const;

    Abc::IInt32ArrayProperty getFacesProperty() const { return m_facesProperty; }

    void reset()
    {
        m_facesProperty.reset();
        m_exclusiveProperty.reset();
        // The base must be named here, since a plain reset() would call this same method again.
        IGeomBaseSchema<FaceSetSchemaInfo>::reset();
    }

    // Stricter than the base class, which accepts a schema whose compound is open; here the face
    // list must be open too.
    bool valid() const { return IGeomBaseSchema<FaceSetSchemaInfo>::valid() && m_facesProperty.valid(); }

private:
    void init(const Argument &iArg0, const Argument &iArg1);

    Abc::IInt32ArrayProperty m_facesProperty;
    Abc::IUInt32Property m_exclusiveProperty;
};

typedef Abc::ISchemaObject<IFaceSetSchema> IFaceSet;
typedef Util::shared_ptr<IFaceSet> IFaceSetPtr;

// The face sets of a mesh or subdivision surface object: its children that
// are face sets, listed by name (not in stored order).
void GetFaceSetNames(const IObject &iMesh, std::vector<std::string> &oNames);
bool HasFaceSet(const IObject &iMesh, const std::string &iName);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
