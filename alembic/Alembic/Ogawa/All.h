#ifndef ALEMBIC_OGAWA_ALL_H
#define ALEMBIC_OGAWA_ALL_H

#include <Alembic/Ogawa/Foundation.h>
#include <Alembic/Ogawa/FileKind.h>
#include <Alembic/Ogawa/IStreams.h>
#include <Alembic/Ogawa/IData.h>
#include <Alembic/Ogawa/IGroup.h>
#include <Alembic/Ogawa/IArchive.h>
#include <Alembic/Ogawa/OArchive.h>

#endif
