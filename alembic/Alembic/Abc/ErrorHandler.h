#ifndef ALEMBIC_ABC_ERRORHANDLER_H
#define ALEMBIC_ABC_ERRORHANDLER_H

#include <Alembic/Abc/Foundation.h>

#include <iostream>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// What to do with an error inside a wrapper call: throw it, or record it
// (and optionally print it) and leave the wrapper invalid.
class ErrorHandler
{
public:
    enum Policy
    {
        kQuietNoopPolicy,
        kNoisyNoopPolicy,
        kThrowPolicy
    };

    // A tag that selects the overload for catch (...), where there is no exception object to pass.
    enum UnknownExceptionFlag { kUnknownException };

    ErrorHandler() : m_policy(kThrowPolicy) {}
    explicit ErrorHandler(Policy p) : m_policy(p) {}

    void operator()(std::exception &exc, const std::string &ctx = "")
    {
        // Context "IArchive::IArchive()" and text "bad file" give three lines: the context,
        // "ERROR: EXCEPTION:" and "bad file".
        std::string msg = ctx.empty() ? std::string(exc.what()) : ctx + "\nERROR: EXCEPTION:\n" + exc.what();
        handle(msg);
        // A bare throw passes on the exception being handled with its original type, so this
        // operator has to be called from within a catch block; elsewhere it would terminate the
        // program.
        if (m_policy == kThrowPolicy) { throw; }
    }

    void operator()(UnknownExceptionFlag, const std::string &ctx = "")
    {
        std::string msg = ctx.empty() ? std::string("unknown exception") : ctx + "\nERROR: UNKNOWN EXCEPTION";
        handle(msg);
        if (m_policy == kThrowPolicy) { throw; }
    }

    Policy getPolicy() const { return m_policy; }
    void setPolicy(Policy p) { m_policy = p; }

    const std::string &getErrorLog() const { return m_errorLog; }
    void clear() { m_errorLog.clear(); }
    bool valid() const { return m_errorLog.empty(); }

private:
    void handle(const std::string &msg)
    {
        m_errorLog += msg;
        // The line end keeps the log non-empty even for an empty message, so valid() still turns
        // false.
        m_errorLog += '\n';
        if (m_policy == kNoisyNoopPolicy) { std::cerr << msg << std::endl; }
    }

    Policy m_policy;
    std::string m_errorLog;
};

inline ErrorHandler::Policy ErrorHandlerPolicyFrom(ErrorHandler::Policy p) { return p; }

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

// Wrappers run their work inside these, so errors reach the error handler.
#define ALEMBIC_ABC_SAFE_CALL_BEGIN(CONTEXT)      \
    do {                                           \
        const char *abcSafeCallContext_ = CONTEXT; \
        try {

// For work that must leave the wrapper empty on failure, such as opening. The reset comes before
// the handler because Base::reset() clears the log: the other order would erase the error just
// recorded, and under kThrowPolicy the reset would not run at all.
#define ALEMBIC_ABC_SAFE_CALL_END_RESET()                                                        \
        }                                                                                        \
        catch (std::exception & abcSafeCallExc_)                                                 \
        {                                                                                        \
            this->reset();                                                                       \
            this->getErrorHandler()(abcSafeCallExc_, abcSafeCallContext_);                       \
        }                                                                                        \
        catch (...)                                                                              \
        {                                                                                        \
            this->reset();                                                                       \
            this->getErrorHandler()(::Alembic::Abc::ErrorHandler::kUnknownException,             \
                                    abcSafeCallContext_);                                        \
        }                                                                                        \
    } while (0)

// Leaves the wrapper's pointer in place, though the logged error still makes it invalid. Under a
// noop policy control goes on after the macro, so a function with a result needs a fallback return
// there.
#define ALEMBIC_ABC_SAFE_CALL_END()                                                              \
        }                                                                                        \
        catch (std::exception & abcSafeCallExc_)                                                 \
        {                                                                                        \
            this->getErrorHandler()(abcSafeCallExc_, abcSafeCallContext_);                       \
        }                                                                                        \
        catch (...)                                                                              \
        {                                                                                        \
            this->getErrorHandler()(::Alembic::Abc::ErrorHandler::kUnknownException,             \
                                    abcSafeCallContext_);                                        \
        }                                                                                        \
    } while (0)

#endif
