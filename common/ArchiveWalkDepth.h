#pragma once
// How deep a walk over an archive's object hierarchy goes. Every walk that
// recurses through an archive (the procedural's walks, the Maya plug-in's tree,
// ABCGetTags) stops at this depth with one warning naming the object there, so
// that a damaged or hostile archive cannot overflow a renderer thread's stack.
// Far deeper than real scenes go, and well below what a recursion survives on
// a thread's default stack with the address sanitizer on.

namespace common
{

constexpr int kMaxArchiveWalkDepth = 256;

} // namespace common

using common::kMaxArchiveWalkDepth;
