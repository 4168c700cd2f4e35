#pragma once
// The file-cache key of a procedural node.

#include <string>

class ProcArgs;

// Fields joined by "@": the hash of the file name, the frame, the hashes of
// the shader keys, of the displacement keys and of the styled attribute
// document; then everything else that changes what a walk emits: the object
// path, the shader and displacement node assigned per key, fps, the shutter
// window, the exclude-transform flag and the UV archive. The name prefix is
// left out on purpose: nodes with different prefixes share their results.
std::string MakeCacheKey(const ProcArgs& args);

// The shortest text that reads back as the same double ("1", "1.5", "1001.125").
std::string ShortestDoubleText(double value);
