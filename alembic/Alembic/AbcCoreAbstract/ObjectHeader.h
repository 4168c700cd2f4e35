#ifndef ALEMBIC_ABCCOREABSTRACT_OBJECTHEADER_H
#define ALEMBIC_ABCCOREABSTRACT_OBJECTHEADER_H

#include <Alembic/AbcCoreAbstract/MetaData.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// What an object is: its name, full path and metadata.
class ObjectHeader
{
public:
    ObjectHeader() {}
    ObjectHeader(const std::string &name, const std::string &fullName, const MetaData &md)
        : m_name(name), m_fullName(fullName), m_metaData(md) {}
    ObjectHeader(const std::string &name, const MetaData &md) : m_name(name), m_metaData(md) {}

    const std::string &getName() const { return m_name; }
    void setName(const std::string &n) { m_name = n; }
    const std::string &getFullName() const { return m_fullName; }
    void setFullName(const std::string &n) { m_fullName = n; }
    const MetaData &getMetaData() const { return m_metaData; }
    MetaData &getMetaData() { return m_metaData; }
    void setMetaData(const MetaData &md) { m_metaData = md; }

private:
    std::string m_name;
    std::string m_fullName;
    MetaData m_metaData;
};

typedef Util::shared_ptr<ObjectHeader> ObjectHeaderPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
