#ifndef ALEMBIC_UTIL_EXCEPTION_H
#define ALEMBIC_UTIL_EXCEPTION_H

#include <Alembic/Util/VersionNamespace.h>

#include <exception>
#include <sstream>
#include <string>

namespace Alembic {
namespace Util {
inline namespace ALEMBIC_VERSION_NS {

// The one exception type the library throws.
class Exception : public std::exception
{
public:
    Exception() noexcept {}
    explicit Exception(const std::string &what) noexcept : m_what(what) {}
    Exception(const Exception &o) noexcept : std::exception(o), m_what(o.m_what) {}
    ~Exception() noexcept override {}
    const char *what() const noexcept override { return m_what.c_str(); }
private:
    std::string m_what;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Util
} // namespace Alembic

// The do/while (0) makes the expansion a single statement, so the macro followed by a semicolon
// also works in an if/else without braces.
#define ABC_UTIL_THROW(TEXT)                                  \
    do {                                                      \
        std::stringstream abcThrowStream_;                    \
        abcThrowStream_ << TEXT;                              \
        throw ::Alembic::Util::Exception(abcThrowStream_.str()); \
    } while (0)

#define ABCA_THROW(TEXT) ABC_UTIL_THROW(TEXT)

// TEXT is evaluated only when COND is false, so building a costly message adds nothing to the
// passing path.
#define ABCA_ASSERT(COND, TEXT)                               \
    do {                                                      \
        if (!(COND)) { ABC_UTIL_THROW(TEXT); }                \
    } while (0)

#endif
