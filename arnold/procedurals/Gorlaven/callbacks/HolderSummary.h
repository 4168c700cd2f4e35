#pragma once
// The info line that says what one holder did, written when its Init is done
// (kick -v 2 and above): how it got its nodes, from which archive and frame,
// the nodes it made by type, the source nodes it wrote and those it shares
// with other holders, the shaders and overrides it assigned, and its time.
//
//   [ABC] crowd3: walked "/shots/a.abc" at frame 12 in 0.052 s: 1501 nodes
//   (501 polymesh, 1000 ginstance), 501 sources written and 12 shared, 1000
//   shaders and 40 overrides assigned

#include <string>

class ProcArgs;

// road: "walked", "re-instanced" or "expanded the instancer archive"; archive:
// the file it names. Benchmarks count the holders that walked by the text
// ": walked \"".
void LogHolderSummary(const ProcArgs& args, const std::string& road, const std::string& archive, double seconds);
