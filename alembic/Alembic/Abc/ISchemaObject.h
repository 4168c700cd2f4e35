#ifndef ALEMBIC_ABC_ISCHEMAOBJECT_H
#define ALEMBIC_ABC_ISCHEMAOBJECT_H

#include <Alembic/Abc/IObject.h>
#include <Alembic/Abc/ISchema.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An object read through its schema.
template <class SCHEMA>
class ISchemaObject : public IObject
{
public:
    typedef SCHEMA schema_type;
    typedef ISchemaObject<SCHEMA> this_type;

    // Joined on first use and then kept: a title "T" with default name ".c" gives "T:.c".
    static const std::string &getSchemaObjTitle()
    {
        static const std::string title = std::string(SCHEMA::getSchemaTitle()) + ":" +
                                         SCHEMA::getDefaultSchemaName();
        return title;
    }
    static const char *getSchemaTitle() { return SCHEMA::getSchemaTitle(); }

    // Strict: "schemaObjTitle" (or an old-style "schema") is "<title>:<compound>";
    // title matching: "schema" is the title.
    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return SchemaObjectMetaDataMatches(md, getSchemaTitle(), getSchemaObjTitle(), matching);
    }
    static bool matches(const AbcA::ObjectHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        return matches(h.getMetaData(), matching);
    }

    ISchemaObject() {}

    ISchemaObject(const IObject &parent, const std::string &name,
                  const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
        : IObject(parent, name, GetErrorHandlerPolicy(parent, arg0, arg1))
    {
        initSchema(arg0, arg1);
    }

    // Copying the IObject keeps its instance state, so an object reached through an instance keeps
    // its presented path.
    ISchemaObject(const IObject &object, WrapExistingFlag,
                  const Argument &arg0 = Argument(), const Argument &arg1 = Argument())
        : IObject(object)
    {
        getErrorHandler().setPolicy(GetErrorHandlerPolicy(object, arg0, arg1));
        initSchema(arg0, arg1);
    }

    SCHEMA &getSchema() { return m_schema; }
    const SCHEMA &getSchema() const { return m_schema; }

    void reset()
    {
        m_schema.reset();
        IObject::reset();
    }
    // With an error policy that does not throw, the schema can fail to open while the object is
    // fine, so both are tested.
    bool valid() const { return IObject::valid() && m_schema.valid(); }
    explicit operator bool() const { return valid(); }

protected:
    SCHEMA m_schema;

private:
    void initSchema(const Argument &arg0, const Argument &arg1)
    {
        ALEMBIC_ABC_SAFE_CALL_BEGIN("ISchemaObject::ISchemaObject()");
        // The IObject part has already reported its own failure, so stop here without raising a
        // second error.
        if (!IObject::valid()) { return; }
        const SchemaInterpMatching matching = GetSchemaInterpMatching(arg0, arg1);
        // For an instance, getHeader carries the source's metadata, so the test applies to the
        // source's type.
        ABCA_ASSERT(matches(getHeader(), matching),
                    "Object \"" << getFullName() << "\" is not a " << getSchemaTitle());
        // The object's policy and matching mode are passed on, so the compound is checked as
        // strictly as the object.
        m_schema = SCHEMA(getProperties(), SCHEMA::getDefaultSchemaName(), this->getErrorHandlerPolicy(),
                          matching);
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
