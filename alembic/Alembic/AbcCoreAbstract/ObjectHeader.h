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
    ObjectHeader(std::string name, std::string fullName, const MetaData &md)
        : m_name(std::move(name)), m_fullName(std::move(fullName)), m_metaData(md) {}
    ObjectHeader(std::string name, const MetaData &md) : m_name(std::move(name)), m_metaData(md) {}

    const std::string &getName() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }
    const std::string &getFullName() const { return m_fullName; }
    void setFullName(std::string n) { m_fullName = std::move(n); }
    const MetaData &getMetaData() const { return m_metaData; }
    MetaData &getMetaData() { return m_metaData; }
    void setMetaData(MetaData md) { m_metaData = std::move(md); }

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
