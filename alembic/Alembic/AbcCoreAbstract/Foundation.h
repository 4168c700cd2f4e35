#ifndef ALEMBIC_ABCCOREABSTRACT_FOUNDATION_H
#define ALEMBIC_ABCCOREABSTRACT_FOUNDATION_H

#include <Alembic/Util/All.h>

#include <limits>
#include <utility>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcU = ::Alembic::Util;
using namespace ::Alembic::Util;

// Sample indices and times.
typedef Util::int64_t index_t;
typedef Util::float64_t chrono_t;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
