#ifndef ALEMBIC_UTIL_VERSIONNAMESPACE_H
#define ALEMBIC_UTIL_VERSIONNAMESPACE_H

// Every layer's names live in an inline namespace of this library's own:
// code still writes Alembic::Abc::IObject, but the linker sees names no
// other Alembic library has, so a host process that carries another one
// never binds the two libraries' symbols to each other.
#define ALEMBIC_VERSION_NS local_v1

#endif
