#pragma once
// Fixtures shared by the plug-in's tests: scratch files and small archives
// written with the project's own archive library.

#include <string>
#include <vector>

namespace vantrel_test
{

// A fresh directory under the build tree's test folder for the running test.
std::string ScratchDir();
// ScratchDir()/name, after removing whatever was there.
std::string ScratchPath(const std::string& name);
void WriteTextFile(const std::string& path, const std::string& text);
bool ReadFileBytes(const std::string& path, std::string& bytes);
// A file of ../shared/data.
std::string SharedData(const std::string& relative);

// Archive fixtures. Every mesh is one triangle (0,0,0) (1,0,0) (0,1,0)
// unless said otherwise.

// /group (transform, translate x = 0, 1, 2 at frames 1, 2, 3 of 24 fps)
//   /group/mesh
std::string WriteAnimatedArchive(const std::string& name);

// /group (static transform, translate (5, 0, 0)) /group/mesh
std::string WriteConstantArchive(const std::string& name);

// A top object with a plain transform and nothing drawable below it.
std::string WriteEmptyArchive(const std::string& name);

// /group1 (transform, tags ["hero"])
//   /group1/body (mesh, tags ["RENDER", "hero"])
//   /group1/curves (curves with tags ["curveTag"], contributes none)
// /render (transform tagged ["RENDER"]) /render/mesh
// /plain (transform tags as text RENDER) /plain/mesh
// /other (transform) /other/mesh (tags as given by otherTags, may be empty)
std::string WriteTaggedArchive(const std::string& name, const std::string& otherTags = "");

// One transform per name under the top, each holding a mesh named "<name>Shape".
std::string WriteNamedMeshesArchive(const std::string& name, const std::vector<std::string>& transforms);

} // namespace vantrel_test
