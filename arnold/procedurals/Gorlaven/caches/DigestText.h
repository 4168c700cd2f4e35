#pragma once
// Sample digests as node-cache keys print them: 32 lower-case hexadecimal
// digits, two per byte in byte order, written straight into the key through
// a table (the keys of every mesh, curve and point object are built this way,
// so no per-byte formatting call is made).

#include <Alembic/Util/Digest.h>

#include <string>

inline void AppendDigestText(const Alembic::Util::Digest& digest, std::string* key)
{
    static const char kHex[] = "0123456789abcdef";
    char text[32];
    for (int i = 0; i < 16; ++i)
    {
        text[2 * i] = kHex[digest.d[i] >> 4];
        text[2 * i + 1] = kHex[digest.d[i] & 0x0f];
    }
    key->append(text, sizeof text);
}
