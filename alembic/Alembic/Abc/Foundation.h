#ifndef ALEMBIC_ABC_FOUNDATION_H
#define ALEMBIC_ABC_FOUNDATION_H

#include <Alembic/AbcCoreAbstract/All.h>

#include <ImathBox.h>
#include <ImathColor.h>
#include <ImathMatrix.h>
#include <ImathQuat.h>
#include <ImathVec.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

namespace AbcA = ::Alembic::AbcCoreAbstract;
namespace AbcU = ::Alembic::Util;
using namespace ::Alembic::Util;

using AbcA::index_t;
using AbcA::chrono_t;
using AbcA::MetaData;
using AbcA::DataType;
using AbcA::TimeSampling;
using AbcA::TimeSamplingPtr;
using AbcA::TimeSamplingType;
using AbcA::PropertyHeader;
using AbcA::ObjectHeader;
using AbcA::PropertyType;
using AbcA::kCompoundProperty;
using AbcA::kScalarProperty;
using AbcA::kArrayProperty;
using AbcA::ArraySample;
using AbcA::ArraySamplePtr;
using AbcA::ArraySampleKey;

using Imath::V2s;
using Imath::V2i;
using Imath::V2f;
using Imath::V2d;
using Imath::V3s;
using Imath::V3i;
using Imath::V3f;
using Imath::V3d;
using Imath::Box2s;
using Imath::Box2i;
using Imath::Box2f;
using Imath::Box2d;
using Imath::Box3s;
using Imath::Box3i;
using Imath::Box3f;
using Imath::Box3d;
using Imath::M33f;
using Imath::M33d;
using Imath::M44f;
using Imath::M44d;
using Imath::Quatf;
using Imath::Quatd;
using Imath::C3h;
using Imath::C3f;
using Imath::C3c;
using Imath::C4h;
using Imath::C4f;
using Imath::C4c;

typedef V3f N3f;
typedef V3d N3d;
typedef V2f N2f;
typedef V2d N2d;

// Which schema or interpretation checks to make when opening something.
enum SchemaInterpMatching
{
    kStrictMatching,
    kNoMatching,
    kSchemaTitleMatching
};

// Wrap an existing core pointer instead of creating or looking something up.
enum WrapExistingFlag { kWrapExisting };

// Refer to an archive's top object.
enum TopFlag { kTop };

// Sparse objects and schemas hold only overrides.
enum SparseFlag { kFull, kSparse };

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
