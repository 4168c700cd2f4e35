// Writing the network of one root shader as one material.

#ifndef BREVASK_MATERIAL_WRITER_H
#define BREVASK_MATERIAL_WRITER_H

#include "abcExporterUtils.h"

#include <string>

// Why the network of `root` cannot be stored as a material (a material,
// node or parameter name the archive refuses, two nodes with one network
// node name); empty when it can.
std::string NetworkNameProblem(AtNode* root, const AtNodeSet& network);

// Writes the network of `root` as a material under `materials`. A network
// that cannot be stored, or an error raised while writing, is logged as an
// error naming the root and answered with false.
bool WriteRootMaterial(AtNode* root, Alembic::Abc::OObject materials);

#endif
