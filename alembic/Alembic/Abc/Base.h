#ifndef ALEMBIC_ABC_BASE_H
#define ALEMBIC_ABC_BASE_H

#include <Alembic/Abc/ErrorHandler.h>

// Wrappers convert to bool as their validity.
#define ALEMBIC_OPERATOR_BOOL(VALID) \
    explicit operator bool() const { return (VALID); }

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// What every wrapper has: an error handler.
class Base
{
public:
    ErrorHandler &getErrorHandler() const { return m_errorHandler; }
    ErrorHandler::Policy getErrorHandlerPolicy() const { return m_errorHandler.getPolicy(); }

protected:
    Base() {}
    explicit Base(ErrorHandler::Policy p) : m_errorHandler(p) {}

    void reset() { m_errorHandler.clear(); }

    mutable ErrorHandler m_errorHandler;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
