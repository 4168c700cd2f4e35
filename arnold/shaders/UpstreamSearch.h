#pragma once

struct AtNode;

// True when candidate is node itself or feeds it, directly or through other
// nodes: through a link into any parameter, component or array element, or
// as an element of a NODE array parameter.
bool IsUpstream(const AtNode* candidate, const AtNode* node);
