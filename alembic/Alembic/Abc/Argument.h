#ifndef ALEMBIC_ABC_ARGUMENT_H
#define ALEMBIC_ABC_ARGUMENT_H

#include <Alembic/Abc/ErrorHandler.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Everything the optional arguments of a wrapper's constructor can say.
class Arguments
{
public:
    // These defaults are what a caller gets by passing nothing: errors throw, metadata is empty,
    // there is no time sampling, the index is 0, no schema matching is done and the result is not
    // sparse.
    explicit Arguments(ErrorHandler::Policy policy = ErrorHandler::kThrowPolicy,
                       const AbcA::MetaData &md = AbcA::MetaData(),
                       AbcA::TimeSamplingPtr ts = AbcA::TimeSamplingPtr(),
                       uint32_t tsIndex = 0,
                       SchemaInterpMatching matching = kNoMatching,
                       SparseFlag sparse = kFull)
        : m_errorHandlerPolicy(policy), m_metaData(md), m_timeSampling(ts),
          m_timeSamplingIndex(tsIndex), m_matching(matching), m_sparse(sparse) {}

    // The type of the value picks the setting, so the settings need distinct types; a second
    // uint32_t setting could not be told from the index.
    void operator()(const ErrorHandler::Policy &p) { m_errorHandlerPolicy = p; }
    void operator()(const AbcA::MetaData &md) { m_metaData = md; }
    void operator()(const AbcA::TimeSamplingPtr &ts) { m_timeSampling = ts; }
    void operator()(const uint32_t &idx) { m_timeSamplingIndex = idx; }
    void operator()(const SchemaInterpMatching &m) { m_matching = m; }
    void operator()(const SparseFlag &s) { m_sparse = s; }

    ErrorHandler::Policy getErrorHandlerPolicy() const { return m_errorHandlerPolicy; }
    const AbcA::MetaData &getMetaData() const { return m_metaData; }
    // The sampling pointer and the index are independent: passing a sampling leaves the index at
    // 0, and passing an index leaves the pointer null, so code that accepts either has to read
    // both.
    AbcA::TimeSamplingPtr getTimeSampling() const { return m_timeSampling; }
    uint32_t getTimeSamplingIndex() const { return m_timeSamplingIndex; }
    SchemaInterpMatching getSchemaInterpMatching() const { return m_matching; }
    bool isSparse() const { return m_sparse == kSparse; }

private:
    ErrorHandler::Policy m_errorHandlerPolicy;
    AbcA::MetaData m_metaData;
    AbcA::TimeSamplingPtr m_timeSampling;
    uint32_t m_timeSamplingIndex;
    SchemaInterpMatching m_matching;
    SparseFlag m_sparse;
};

// One optional argument: an error policy, metadata, a time sampling or its
// index, a matching mode or the sparse flag. A default Argument says nothing.
class Argument
{
public:
    Argument() : m_which(kNone) {}
    // The one-value constructors are left implicit so that a call can pass a policy or kSparse
    // directly where an Argument is expected.
    Argument(ErrorHandler::Policy p) : m_which(kPolicy), m_policy(p) {}
    Argument(Util::uint32_t idx) : m_which(kTimeIndex), m_index(idx) {}
    Argument(const AbcA::MetaData &md) : m_which(kMetaData), m_metaData(md) {}
    Argument(const AbcA::TimeSamplingPtr &ts) : m_which(kTimeSampling), m_timeSampling(ts) {}
    Argument(SchemaInterpMatching m) : m_which(kMatching), m_matching(m) {}
    Argument(SparseFlag s) : m_which(kSparseFlag), m_sparse(s) {}

    void setInto(Arguments &args) const
    {
        switch (m_which)
        {
        case kPolicy: args(m_policy); break;
        case kTimeIndex: args(m_index); break;
        case kMetaData: args(m_metaData); break;
        case kTimeSampling: args(m_timeSampling); break;
        case kMatching: args(m_matching); break;
        case kSparseFlag: args(m_sparse); break;
        // A default Argument lands here and leaves earlier settings alone, which is what lets it
        // fill the unused parameters of the functions below.
        default: break;
        }
    }

private:
    enum Which { kNone, kPolicy, kTimeIndex, kMetaData, kTimeSampling, kMatching, kSparseFlag };
    // The tag says which one of the following members counts; the others just hold their defaults.
    Which m_which;
    ErrorHandler::Policy m_policy = ErrorHandler::kThrowPolicy;
    Util::uint32_t m_index = 0;
    AbcA::MetaData m_metaData;
    AbcA::TimeSamplingPtr m_timeSampling;
    SchemaInterpMatching m_matching = kNoMatching;
    SparseFlag m_sparse = kFull;
};

typedef Argument IArgument;
typedef Argument OArgument;

// With kQuietNoopPolicy as a0 and kThrowPolicy as a1 the result is kThrowPolicy; with no policy
// among the arguments it is kThrowPolicy as well.
inline ErrorHandler::Policy GetErrorHandlerPolicyFromArgs(const Argument &a0, const Argument &a1 = Argument(),
                                                          const Argument &a2 = Argument(),
                                                          const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getErrorHandlerPolicy();
}

// Returns by value because the metadata belongs to the local Arguments, which is gone after the
// call.
inline AbcA::MetaData GetMetaData(const Argument &a0, const Argument &a1 = Argument(),
                                  const Argument &a2 = Argument(), const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getMetaData();
}

inline AbcA::TimeSamplingPtr GetTimeSampling(const Argument &a0, const Argument &a1 = Argument(),
                                             const Argument &a2 = Argument(), const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getTimeSampling();
}

// A result of 0 can mean an explicit index 0 or no index at all.
inline uint32_t GetTimeSamplingIndex(const Argument &a0, const Argument &a1 = Argument(),
                                     const Argument &a2 = Argument(), const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getTimeSamplingIndex();
}

inline SchemaInterpMatching GetSchemaInterpMatching(const Argument &a0, const Argument &a1 = Argument(),
                                                    const Argument &a2 = Argument(),
                                                    const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getSchemaInterpMatching();
}

inline bool IsSparse(const Argument &a0, const Argument &a1 = Argument(), const Argument &a2 = Argument(),
                     const Argument &a3 = Argument())
{
    Arguments args;
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.isSparse();
}

// The policy of a wrapper unless an argument overrides it.
template <class SOMETHING>
inline ErrorHandler::Policy GetErrorHandlerPolicy(const SOMETHING &something, const Argument &a0 = Argument(),
                                                  const Argument &a1 = Argument(),
                                                  const Argument &a2 = Argument(),
                                                  const Argument &a3 = Argument())
{
    // Starting from the wrapper's own policy is what makes children inherit it: a parent with
    // kNoisyNoopPolicy passes that on unless an argument names another policy.
    Arguments args(something.getErrorHandlerPolicy());
    a0.setInto(args); a1.setInto(args); a2.setInto(args); a3.setInto(args);
    return args.getErrorHandlerPolicy();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
