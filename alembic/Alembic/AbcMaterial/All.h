#ifndef ALEMBIC_ABCMATERIAL_ALL_H
#define ALEMBIC_ABCMATERIAL_ALL_H

// Everything of the material schema layer.

#include <Alembic/AbcMaterial/IMaterial.h>
#include <Alembic/AbcMaterial/MaterialAssignment.h>
#include <Alembic/AbcMaterial/MaterialNames.h>
#include <Alembic/AbcMaterial/OMaterial.h>
#include <Alembic/AbcMaterial/SchemaInfoDeclarations.h>

#endif
