#include <Alembic/Ogawa/IGroup.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

namespace {
// Far deeper than any real hierarchy (each object or compound level is one
// group level); ends pathological chains while the cycle check stays cheap.
const size_t kMaxDepth = 4096;
} // namespace

IGroup::IGroup(const IStreamsPtr &streams, uint64_t pos, const shared_ptr<const IGroup> &parent)
    : m_streams(streams), m_pos(pos), m_parent(parent), m_depth(parent ? parent->m_depth + 1 : 0)
{
    if (m_depth > kMaxDepth) { ABCA_THROW("Ogawa groups nested too deeply at " << pos); }
    if (!streams->inside(pos, 8)) { ABCA_THROW("Ogawa group at " << pos << " lies outside the file"); }
    const uint64_t n = streams->readU64(pos);
    // A count that cannot fit in the file means no children.
    if (n == 0 || n > streams->getSize() / 8) { return; }
    if (!streams->inside(pos + 8, n * 8))
    {
        ABCA_THROW("Ogawa group at " << pos << " with " << n << " children runs past the end of the file");
    }
    streams->read(pos + 8, n * 8, m_children.resize(size_t(n)));
}

// Compares positions from this group up to the root. Only ancestors count, so two siblings may
// refer to the same group.
bool IGroup::onPath(uint64_t pos) const
{
    for (const IGroup *g = this; g; g = g->m_parent.get())
    {
        if (g->m_pos == pos) { return true; }
    }
    return false;
}

// self must be the pointer that owns this group: it becomes the child's parent, and a null one
// would restart the depth at 0 and cut the ancestors off from the cycle check.
IGroupPtr IGroup::getGroup(size_t i, const IGroupPtr &self) const
{
    if (!isChildGroup(i)) { return IGroupPtr(); }
    const uint64_t ref = m_children[i];
    // Must precede the header test below, which would turn an empty group into null.
    if (ref == EMPTY_GROUP) { return std::make_shared<IGroup>(); }
    if (ref < HEADER_SIZE || onPath(ref)) { return IGroupPtr(); }
    return std::make_shared<IGroup>(m_streams, ref, self);
}

IDataPtr IGroup::getData(size_t i) const
{
    if (!isChildData(i)) { return IDataPtr(); }
    const uint64_t pos = refPosition(m_children[i]);
    if (pos == 0) { return std::make_shared<IData>(); }
    if (pos < HEADER_SIZE) { ABCA_THROW("Ogawa data reference " << pos << " points into the file header"); }
    return std::make_shared<IData>(m_streams, pos);
}

// out changes only on success; a false return or a throw leaves it as it was.
bool IGroup::getData(size_t i, IData &out) const
{
    if (!isChildData(i)) { return false; }
    const uint64_t pos = refPosition(m_children[i]);
    if (pos == 0)
    {
        out = IData();
        return true;
    }
    if (pos < HEADER_SIZE) { ABCA_THROW("Ogawa data reference " << pos << " points into the file header"); }
    out = IData(m_streams, pos);
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic
