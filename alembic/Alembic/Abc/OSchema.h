#ifndef ALEMBIC_ABC_OSCHEMA_H
#define ALEMBIC_ABC_OSCHEMA_H

#include <Alembic/Abc/OCompoundProperty.h>
#include <Alembic/Abc/OObject.h>
#include <Alembic/Abc/TypedMatching.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// A schema being written: a compound property with "schema" (and
// "schemaBaseType") metadata.
template <class INFO>
class OSchema : public OCompoundProperty
{
public:
    typedef INFO info_type;
    typedef OSchema<INFO> this_type;

    static const char *getSchemaTitle() { return INFO::title(); }
    static const char *getDefaultSchemaName() { return INFO::defaultName(); }
    static const char *getSchemaBaseType() { return INFO::schemaBaseType(); }

    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return SchemaMetaDataMatches(md, getSchemaTitle(), matching);
    }
    static bool matches(const AbcA::PropertyHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        return h.isCompound() && matches(h.getMetaData(), matching);
    }

    OSchema() {}

    // Parent: an OCompoundProperty or a CompoundPropertyWriterPtr.
    // Arguments: metadata, error policy, time sampling (for the schema's use), sparse flag.
    template <class CPROP_PTR>
    OSchema(CPROP_PTR parent, const std::string &name, const Argument &arg0 = Argument(),
            const Argument &arg1 = Argument(), const Argument &arg2 = Argument(),
            const Argument &arg3 = Argument())
    {
        // Resolved by overload, which turns either kind of parent into a writer pointer.
        init(GetCompoundPropertyWriterPtr(parent), name, arg0, arg1, arg2, arg3);
    }

    template <class CPROP_PTR>
    explicit OSchema(CPROP_PTR parent, const Argument &arg0 = Argument(), const Argument &arg1 = Argument(),
                     const Argument &arg2 = Argument(), const Argument &arg3 = Argument())
    {
        // Same as above, but the property is named after the schema's default name.
        init(GetCompoundPropertyWriterPtr(parent), INFO::defaultName(), arg0, arg1, arg2, arg3);
    }

    virtual ~OSchema() {}

private:
    void init(AbcA::CompoundPropertyWriterPtr parent, const std::string &name, const Argument &arg0,
              const Argument &arg1, const Argument &arg2, const Argument &arg3)
    {
        // Only the policy, metadata and sparse flag are read in init(). A time sampling among the
        // arguments is accepted but left for the derived schema to pick up itself.
        Arguments args;
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args); arg3.setInto(args);
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());

        ALEMBIC_ABC_SAFE_CALL_BEGIN("OSchema::OSchema::init()");
        ABCA_ASSERT(parent, "Invalid parent compound for schema " << getSchemaTitle());
        AbcA::MetaData md = args.getMetaData();
        // A sparse schema is written without its title, so matches() will not recognise it by a
        // non-empty title unless the caller's own metadata supplies one.
        if (!args.isSparse())
        {
            // Written over the caller's metadata, so a "schema" entry passed in cannot displace
            // the real title.
            md.set("schema", getSchemaTitle());
            // The base type is optional, and an empty one adds no key.
            if (!std::string(getSchemaBaseType()).empty()) { md.set("schemaBaseType", getSchemaBaseType()); }
        }
        m_property = parent->createCompoundProperty(name, md);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
