#ifndef ALEMBIC_ABC_TYPEDPODTRAITS_H
#define ALEMBIC_ABC_TYPEDPODTRAITS_H

#include <Alembic/Abc/Foundation.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

using Util::BooleanPODTraits;
using Util::Uint8PODTraits;
using Util::Int8PODTraits;
using Util::Uint16PODTraits;
using Util::Int16PODTraits;
using Util::Uint32PODTraits;
using Util::Int32PODTraits;
using Util::Uint64PODTraits;
using Util::Int64PODTraits;
using Util::Float16PODTraits;
using Util::Float32PODTraits;
using Util::Float64PODTraits;
using Util::StringPODTraits;
using Util::WstringPODTraits;
using Util::PODTraitsFromEnum;
using Util::PODTraitsFromType;

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
