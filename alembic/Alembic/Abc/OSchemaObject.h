#ifndef ALEMBIC_ABC_OSCHEMAOBJECT_H
#define ALEMBIC_ABC_OSCHEMAOBJECT_H

#include <Alembic/Abc/OObject.h>
#include <Alembic/Abc/OSchema.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// An object written through its schema. The object gets "schema",
// "schemaObjTitle" and "schemaBaseType" metadata; the schema is created as
// SCHEMA(objectProperties, defaultName, policy, timeSamplingIndex[, kSparse]).
template <class SCHEMA>
class OSchemaObject : public OObject
{
public:
    typedef SCHEMA schema_type;
    typedef OSchemaObject<SCHEMA> this_type;

    static const std::string &getSchemaObjTitle()
    {
        // Built once per SCHEMA, on the first call: title "T" with default name ".s" gives "T:.s".
        static const std::string title = std::string(SCHEMA::getSchemaTitle()) + ":" +
                                         SCHEMA::getDefaultSchemaName();
        return title;
    }
    static const char *getSchemaTitle() { return SCHEMA::getSchemaTitle(); }

    static bool matches(const AbcA::MetaData &md, SchemaInterpMatching matching = kStrictMatching)
    {
        return SchemaObjectMetaDataMatches(md, getSchemaTitle(), getSchemaObjTitle(), matching);
    }
    static bool matches(const AbcA::ObjectHeader &h, SchemaInterpMatching matching = kStrictMatching)
    {
        return matches(h.getMetaData(), matching);
    }

    OSchemaObject() {}

    // Arguments: object metadata, error policy, time sampling (pointer or index), sparse flag.
    OSchemaObject(const OObject &parent, const std::string &name, const Argument &arg0 = Argument(),
                  const Argument &arg1 = Argument(), const Argument &arg2 = Argument())
    {
        initSchemaObject(parent.getPtr(), name, parent.getErrorHandlerPolicy(), arg0, arg1, arg2);
    }

    // A raw writer has no error policy to inherit, so throwing is the starting policy unless an
    // argument replaces it.
    OSchemaObject(AbcA::ObjectWriterPtr parent, const std::string &name, const Argument &arg0 = Argument(),
                  const Argument &arg1 = Argument(), const Argument &arg2 = Argument())
    {
        initSchemaObject(parent, name, ErrorHandler::kThrowPolicy, arg0, arg1, arg2);
    }

    SCHEMA &getSchema() { return m_schema; }
    const SCHEMA &getSchema() const { return m_schema; }

    void reset()
    {
        // The schema goes first because it was built on the object's properties.
        m_schema.reset();
        OObject::reset();
    }
    bool valid() const { return OObject::valid() && m_schema.valid(); }
    explicit operator bool() const { return valid(); }

protected:
    SCHEMA m_schema;

private:
    void initSchemaObject(AbcA::ObjectWriterPtr parent, const std::string &name, ErrorHandler::Policy parentPolicy,
                          const Argument &arg0, const Argument &arg1, const Argument &arg2)
    {
        Arguments args(parentPolicy);
        arg0.setInto(args); arg1.setInto(args); arg2.setInto(args);
        // The policy is settled before the guarded block, so a failure inside it is already
        // handled the way the caller asked.
        getErrorHandler().setPolicy(args.getErrorHandlerPolicy());

        ALEMBIC_ABC_SAFE_CALL_BEGIN("OSchemaObject::OSchemaObject()");
        ABCA_ASSERT(parent, "Invalid parent object for " << getSchemaTitle() << " \"" << name << "\"");
        AbcA::MetaData md = args.getMetaData();
        // A sparse object gets no schema entries here and carries only the metadata the caller
        // passed, which matters for matches().
        if (!args.isSparse())
        {
            md.set("schema", SCHEMA::getSchemaTitle());
            md.set("schemaObjTitle", getSchemaObjTitle());
            if (!std::string(SCHEMA::getSchemaBaseType()).empty())
            {
                md.set("schemaBaseType", SCHEMA::getSchemaBaseType());
            }
        }
        m_object = parent->createChild(AbcA::ObjectHeader(name, md));
        uint32_t tsIndex = args.getTimeSamplingIndex();
        // A time sampling given by pointer wins over an index: the archive registers it and
        // returns the index the schema is built with.
        if (args.getTimeSampling()) { tsIndex = parent->getArchive()->addTimeSampling(*args.getTimeSampling()); }
        if (args.isSparse())
        {
            m_schema = SCHEMA(m_object->getProperties(), SCHEMA::getDefaultSchemaName(),
                              this->getErrorHandlerPolicy(), tsIndex, kSparse);
        }
        else
        {
            m_schema = SCHEMA(m_object->getProperties(), SCHEMA::getDefaultSchemaName(),
                              this->getErrorHandlerPolicy(), tsIndex);
        }
        ALEMBIC_ABC_SAFE_CALL_END_RESET();
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
