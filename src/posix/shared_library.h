// A system library opened while the program runs rather than when it starts, for what only some runs
// need: a muted program, or one on a machine with no sound server, then maps none of that library and
// what it brings along, and the start-up waits for neither. Opened libraries stay loaded for the rest of
// the run: their own threads and handlers may outlive whatever used them.
#pragma once

namespace kapu {

class SharedLibrary {
public:
    // Loads `file` (a library's soname, looked up where the system keeps its libraries).
    explicit SharedLibrary(const char* file);

    bool Loaded() const { return m_handle != nullptr; }

    // Sets `function` to the library's function of that name, with the type the caller gives it; false
    // (and `function` null) when the library lacks it or is not loaded.
    template <typename Function>
    bool Find(const char* name, Function*& function) const
    {
        function = reinterpret_cast<Function*>(Symbol(name));  // how POSIX hands out functions
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* m_handle;
};

// The table `Table` holds, for each function the list `FUNCTIONS(X)` names with X(function), a pointer of
// that function's own type (from the library's header) under the function's name; `Open(file)` fills it
// from the library `file`, false when it cannot be opened or lacks one of them.
#define KAPU_LIBRARY_TABLE(Table, FUNCTIONS)           \
    struct Table {                                     \
        FUNCTIONS(KAPU_LIBRARY_POINTER)                \
        bool Open(const char* file)                    \
        {                                              \
            const ::kapu::SharedLibrary library(file); \
            bool found = library.Loaded();             \
            FUNCTIONS(KAPU_LIBRARY_FIND)               \
            return found;                              \
        }                                              \
    }
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member
#define KAPU_LIBRARY_POINTER(function) decltype(&::function) function = nullptr;
#define KAPU_LIBRARY_FIND(function) found = library.Find(#function, function) && found;

// The table of `file`, opened at the first call from whichever thread makes it; null when it cannot be.
template <typename Table>
const Table* OpenedOnce(const char* file)
{
    static Table table;
    static const bool opened = table.Open(file);
    return opened ? &table : nullptr;
}

}  // namespace kapu
