#ifndef ALEMBIC_UTIL_ALL_H
#define ALEMBIC_UTIL_ALL_H

#include <Alembic/Util/Foundation.h>
#include <Alembic/Util/Exception.h>
#include <Alembic/Util/PlainOldDataType.h>
#include <Alembic/Util/Dimensions.h>
#include <Alembic/Util/Digest.h>
#include <Alembic/Util/Murmur3.h>
#include <Alembic/Util/SpookyV2.h>

#endif
