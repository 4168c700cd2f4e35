#ifndef ALEMBIC_ABC_ISCHEMA_H
#define ALEMBIC_ABC_ISCHEMA_H

#include <Alembic/Abc/ICompoundProperty.h>
#include <Alembic/Abc/IObject.h>
#include <Alembic/Abc/TypedMatching.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Declares a schema's info type: title, default compound name, base type and
// a typedef for the schema class.
#define ALEMBIC_ABC_DECLARE_SCHEMA_INFO(STITLE, SBTYP, SDFLT, SPREP, STDEF) \
    struct STDEF                                                            \
    {                                                                       \
        static const char *title() { return STITLE; }                       \
        static const char *defaultName() { return SDFLT; }                  \
        static const char *schemaBaseType() { return SBTYP; }               \
        static bool replaceOnSparse() { return SPREP; }                     \
    }

// A schema being read: a compound property whose "schema" metadata names it.
template <class INFO>
class ISchema : public ICompoundProperty
{
public:
    typedef INFO info_type;
    typedef ISchema<INFO> this_type;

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

    ISchema() {}

    ISchema(const ICompoundProperty &parent, const std::string &name,
            const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
    {
        init(parent, name, arg0, arg1);
    }

    // Opens the compound under the schema's default name.
    explicit ISchema(const ICompoundProperty &parent, const Argument &arg0 = Argument(),
                     const Argument &arg1 = Argument())
    {
        init(parent, INFO::defaultName(), arg0, arg1);
    }

    // The base constructor stores the reader before the checks run, so a failed check has to reset
    // this object to keep it from holding a compound of another schema.
    ISchema(AbcA::CompoundPropertyReaderPtr ptr, WrapExistingFlag flag,
            const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
        : ICompoundProperty(ptr, flag, GetErrorHandlerPolicyFromArgs(arg0, arg1))
    {
        ALEMBIC_ABC_SAFE_CALL_BEGIN("ISchema::ISchema(wrap)");
        ABCA_ASSERT(ptr, "Wrapping a null schema compound");
        ABCA_ASSERT(matches(ptr->getHeader(), GetSchemaInterpMatching(arg0, arg1)),
                    "Incorrect schema: expected " << getSchemaTitle() << ", found \""
                    << ptr->getMetaData().get("schema") << "\"");
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }

    virtual ~ISchema() {}

private:
    // Shared by both constructors that take a parent. It starts from the parent's error policy and
    // lets the arguments override it; arg1 is applied last, so it wins if both set the same
    // option.
    void init(const ICompoundProperty &parent, const std::string &name, const Argument &arg0,
              const Argument &arg1)
    {
        Arguments args(GetErrorHandlerPolicy(parent));
        arg0.setInto(args);
        arg1.setInto(args);
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());

        ALEMBIC_ABC_SAFE_CALL_BEGIN("ISchema::ISchema::init()");
        AbcA::CompoundPropertyReaderPtr parentPtr = parent.getPtr();
        ABCA_ASSERT(parentPtr, "Invalid parent compound for schema " << getSchemaTitle());
        // Checking the header first separates a missing compound from one with the wrong schema,
        // and avoids opening a reader that would be rejected.
        const AbcA::PropertyHeader *h = parentPtr->getPropertyHeader(name);
        ABCA_ASSERT(h, "Nonexistent schema compound \"" << name << "\" for " << getSchemaTitle());
        ABCA_ASSERT(matches(*h, args.getSchemaInterpMatching()),
                    "Incorrect schema in \"" << name << "\": expected " << getSchemaTitle()
                    << ", found \"" << h->getMetaData().get("schema") << "\"");
        m_property = parentPtr->getCompoundProperty(name);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
