#ifndef ALEMBIC_ABCGEOM_IGEOMBASE_H
#define ALEMBIC_ABCGEOM_IGEOMBASE_H

// What every geometry schema with a volume reads the same way: its own
// bounds (".selfBnds"), the bounds of its subtree (".childBnds"), and the
// ".arbGeomParams" and ".userProperties" compounds.

#include <Alembic/AbcGeom/Foundation.h>
#include <Alembic/AbcGeom/SchemaInfoDeclarations.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

template <class INFO>
class IGeomBaseSchema : public Abc::ISchema<INFO>
{
public:
    typedef INFO info_type;

    IGeomBaseSchema() {}

    IGeomBaseSchema(const ICompoundProperty &iParent, const std::string &iName,
                    const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : Abc::ISchema<INFO>(iParent, iName, iArg0, iArg1)
    {
        // Runs inside the base constructor, so the protected members are filled in before a
        // derived constructor body starts.
        initBase(iArg0, iArg1);
    }

    explicit IGeomBaseSchema(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                             const Argument &iArg1 = Argument())
        : Abc::ISchema<INFO>(iParent, iArg0, iArg1)
    {
        initBase(iArg0, iArg1);
    }

    virtual ~IGeomBaseSchema() {}

    Abc::IBox3dProperty getSelfBoundsProperty() const { return m_selfBoundsProperty; }
    // Tests false when the schema has no child bounds of the expected type, so check it before
    // reading a sample.
    Abc::IBox3dProperty getChildBoundsProperty() const { return m_childBoundsProperty; }

    // Invalid (and falsy) when the schema has no such compound.
    ICompoundProperty getArbGeomParams() const { return m_arbGeomParams; }
    ICompoundProperty getUserProperties() const { return m_userProperties; }

    void reset()
    {
        m_selfBoundsProperty.reset();
        m_childBoundsProperty.reset();
        m_arbGeomParams.reset();
        m_userProperties.reset();
        // Goes last and by qualified name: the members above belong to this class, and an
        // unqualified call would recurse.
        Abc::ISchema<INFO>::reset();
    }

    // Depends on the schema compound only. The four properties below are optional and may be unset
    // on a valid schema.
    bool valid() const { return Abc::ISchema<INFO>::valid(); }

protected:
    // Opens the optional base properties that exist; a missing ".selfBnds" is
    // tolerated (foreign writers omit it), a malformed one is an error.
    void initBase(const Argument &iArg0, const Argument &iArg1)
    {
        // Under a policy that does not throw, the ISchema constructor can return without an open
        // compound, and then there is nothing to search.
        if (!this->valid()) { return; }
        // The schema's own policy is the starting value. The two arguments are applied after it,
        // so a policy given by the caller takes precedence.
        Arguments args(this->getErrorHandlerPolicy());
        iArg0.setInto(args);
        iArg1.setInto(args);
        ALEMBIC_ABC_SAFE_CALL_BEGIN("IGeomBaseSchema::initBase()");
        // A plain compound handle on the schema itself, used as the parent of the properties
        // opened below.
        const ICompoundProperty self(*this);
        if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".selfBnds")) {
            if (Abc::IBox3dProperty::matches(*h, kNoMatching)) {
                m_selfBoundsProperty = Abc::IBox3dProperty(self, ".selfBnds", args.getErrorHandlerPolicy());
            }
        }
        // The header is fetched first because it is null for an absent property, whereas opening
        // that property by name would raise an error.
        if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".childBnds")) {
            if (Abc::IBox3dProperty::matches(*h, kNoMatching)) {
                m_childBoundsProperty = Abc::IBox3dProperty(self, ".childBnds", args.getErrorHandlerPolicy());
            }
        }
        if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".arbGeomParams")) {
            // An entry of this name that is not a compound is passed over, and the member stays
            // unset.
            if (h->isCompound()) {
                m_arbGeomParams = ICompoundProperty(self, ".arbGeomParams", args.getErrorHandlerPolicy());
            }
        }
        if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".userProperties")) {
            if (h->isCompound()) {
                m_userProperties = ICompoundProperty(self, ".userProperties", args.getErrorHandlerPolicy());
            }
        }
        // An exception from the block above resets the schema before the error handler sees it, so
        // no half-opened state is left behind.
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    Abc::IBox3dProperty m_selfBoundsProperty;
    Abc::IBox3dProperty m_childBoundsProperty;
    ICompoundProperty m_arbGeomParams;
    ICompoundProperty m_userProperties;
};

// Any geometry with a volume, recognised by its "schemaBaseType".
class IGeomBase : public IGeomBaseSchema<GeomBaseSchemaInfo>
{
public:
    class Sample
    {
    public:
        // The box default-constructs as empty, so a new sample equals one that has been reset.
        Sample() {}
        const Abc::Box3d &getSelfBounds() const { return m_selfBounds; }
        void reset() { m_selfBounds.makeEmpty(); }

    protected:
        friend class IGeomBase;
        Abc::Box3d m_selfBounds;
    };

    typedef IGeomBase this_type;

    IGeomBase() {}

    IGeomBase(const ICompoundProperty &iParent, const std::string &iName,
              const Argument &iArg0 = Argument(), const Argument &iArg1 = Argument())
        : IGeomBaseSchema<GeomBaseSchemaInfo>(iParent, iName, iArg0, iArg1)
    {}

    explicit IGeomBase(const ICompoundProperty &iParent, const Argument &iArg0 = Argument(),
                       const Argument &iArg1 = Argument())
        : IGeomBaseSchema<GeomBaseSchemaInfo>(iParent, iArg0, iArg1)
    {}

    static bool matches(const AbcA::MetaData &iMetaData,
                        SchemaInterpMatching iMatching = kStrictMatching)
    {
        (void)iMatching;
        return iMetaData.valueOf("schemaBaseType") == GeomBaseSchemaInfo::title() ||
               iMetaData.valueOf(Abc::SchemaKey()) == GeomBaseSchemaInfo::title();
    }

    static bool matches(const AbcA::PropertyHeader &iHeader,
                        SchemaInterpMatching iMatching = kStrictMatching)
    {
        // Schemas are stored as compounds, so an array or scalar property is refused even if its
        // metadata carries the title.
        return iHeader.isCompound() && matches(iHeader.getMetaData(), iMatching);
    }

    void get(Sample &oSample, const ISampleSelector &iSS = ISampleSelector()) const
    {
        // Clearing first means that a schema without self bounds yields an empty box instead of
        // whatever the caller's sample held before.
        oSample.reset();
        if (m_selfBoundsProperty) { m_selfBoundsProperty.get(oSample.m_selfBounds, iSS); }
    }

    Sample getValue(const ISampleSelector &iSS = ISampleSelector()) const
    {
        Sample s;
        get(s, iSS);
        return s;
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic

#endif
