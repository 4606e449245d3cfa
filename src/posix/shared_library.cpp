#include "posix/shared_library.h"

#include <dlfcn.h>

namespace kapu {

// Bound as each function is first called, and kept out of the program's own symbol lookups.
SharedLibrary::SharedLibrary(const char* file) : m_handle(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {}

void* SharedLibrary::Symbol(const char* name) const { return m_handle != nullptr ? dlsym(m_handle, name) : nullptr; }

}  // namespace kapu
