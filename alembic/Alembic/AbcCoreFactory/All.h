#ifndef ALEMBIC_ABCCOREFACTORY_ALL_H
#define ALEMBIC_ABCCOREFACTORY_ALL_H

#include <Alembic/AbcCoreFactory/IFactory.h>

#endif
