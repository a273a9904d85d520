// Buffered reading of the game's data files.
#include <cstdio>
#include <vector>

#include "platform/kit_internal.h"

namespace {

// Handle n is slot n - 1; closed slots stay null, so a closed handle never
// reaches a later file.
std::vector<FILE*> files;

FILE* FindFile(int handle) {
    if (handle <= 0 || static_cast<size_t>(handle) > files.size()) return nullptr;
    return files[static_cast<size_t>(handle - 1)];
}

}  // namespace

int FileRead_open(const char* path) {
    if (!path) return 0;
    FILE* f = std::fopen(DataPath(path).c_str(), "rb");
    if (!f) return 0;
    files.push_back(f);
    return static_cast<int>(files.size());
}

// One line without its end (LF or CR LF) into buf, at most size - 1 bytes;
// the rest of a longer line is skipped. -1 at the end of the file.
int FileRead_gets(char* buf, int size, int handle) {
    FILE* f = FindFile(handle);
    if (!f || !buf || size <= 0) return -1;
    int c = std::fgetc(f);
    if (c == EOF) {
        buf[0] = '\0';
        return -1;
    }
    int n = 0;
    while (c != EOF && c != '\n') {
        if (n < size - 1) buf[n++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (n > 0 && buf[n - 1] == '\r') n--;
    buf[n] = '\0';
    return n;
}

int FileRead_getc(int handle) {
    FILE* f = FindFile(handle);
    if (!f) return -1;
    int c = std::fgetc(f);
    return c == EOF ? -1 : c;
}

int FileRead_read(void* buf, int size, int handle) {
    FILE* f = FindFile(handle);
    if (!f || !buf || size < 0) return -1;
    return static_cast<int>(std::fread(buf, 1, static_cast<size_t>(size), f));
}

int FileRead_eof(int handle) {
    FILE* f = FindFile(handle);
    if (!f) return -1;
    int c = std::fgetc(f);
    if (c == EOF) return 1;
    std::ungetc(c, f);
    return 0;
}

int FileRead_close(int handle) {
    FILE* f = FindFile(handle);
    if (!f) return -1;
    std::fclose(f);
    files[static_cast<size_t>(handle - 1)] = nullptr;
    return 0;
}
