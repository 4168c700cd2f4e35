#ifndef ALEMBIC_ABCCOREOGAWA_ALL_H
#define ALEMBIC_ABCCOREOGAWA_ALL_H

#include <Alembic/AbcCoreOgawa/ReadWrite.h>

#endif
