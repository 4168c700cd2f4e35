#ifndef ALEMBIC_OGAWA_ISTREAMS_H
#define ALEMBIC_OGAWA_ISTREAMS_H

#include <Alembic/Ogawa/Foundation.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

// Positioned, thread-safe reads of one file: memory-mapped, or with pread.
// Every read is checked against the file size.
class IStreams : private noncopyable
{
public:
    // Throws when the file cannot be opened.
    IStreams(const std::string &fileName, size_t numStreams, bool useMMap);
    ~IStreams();

    const std::string &getFileName() const { return m_fileName; }
    uint64_t getSize() const { return m_size; }
    size_t getNumStreams() const { return m_numStreams; }

    // Copies n bytes at pos; throws when they are not all inside the file.
    void read(uint64_t pos, uint64_t n, void *out) const;

    // The bytes [pos, pos + n) in place when the file is mapped and they lie
    // inside it; null otherwise.
    const uint8_t *view(uint64_t pos, uint64_t n) const { return m_map && inside(pos, n) ? m_map + pos : nullptr; }

    // True when [pos, pos + n) lies inside the file.
    bool inside(uint64_t pos, uint64_t n) const { return pos <= m_size && n <= m_size - pos; }

    uint64_t readU64(uint64_t pos) const
    {
        uint64_t v = 0;
        read(pos, 8, &v);
        return v;
    }

private:
    std::string m_fileName;
    size_t m_numStreams;
    int m_fd;
    uint64_t m_size;
    const uint8_t *m_map;
};

typedef shared_ptr<IStreams> IStreamsPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
