// Where the game's files are: the data folder, and the user's folders for
// the save, the settings and screenshots (XDG base directories). Paths that
// come from the environment or the command line are only ever used as paths.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/platform.h"

// From the build: the data folder of an install, relative to its bin/.
#ifndef VORLIN2_BIN_TO_DATA
#define VORLIN2_BIN_TO_DATA "../share/vorlin2"
#endif

namespace {

std::string data_folder = "data";

// An absolute path from the environment, or "" (the XDG rules ignore
// relative ones).
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return "";
    return value;
}

// $VAR/vorlin2, else $HOME/fallback/vorlin2.
std::string XdgFolder(const char* var, const char* fallback) {
    std::string base = AbsoluteEnv(var);
    if (base.empty()) {
        std::string home = AbsoluteEnv("HOME");
        if (home.empty()) return "";
        base = home + "/" + fallback;
    }
    return base + "/vorlin2";
}

}  // namespace

void SetDataFolder(const std::string& folder) {
    data_folder = folder;
    while (data_folder.size() > 1 && data_folder.back() == '/') data_folder.pop_back();
}

const std::string& DataFolder() { return data_folder; }

std::string DataPath(const char* path) {
    if (!path) return "";
    if (data_folder == "data" || std::strncmp(path, "data/", 5) != 0) return path;
    return data_folder + "/" + (path + 5);
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t at = 1; at <= path.size(); at++) {
        if (at < path.size() && path[at] != '/') continue;
        std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return IsFolder(path);
}

// An install is recognised by its data beside the binary: bin/vorlin2 and
// share/vorlin2/map/. A binary in a build or source folder has none there.
std::string InstalledDataFolder() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    exe[n] = '\0';
    std::string dir(exe);
    size_t slash = dir.rfind('/');
    if (slash == std::string::npos) return "";
    std::string folder = dir.substr(0, slash) + "/" + VORLIN2_BIN_TO_DATA;
    return IsFolder(folder + "/map") ? folder : "";
}

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; read, never run.
std::string UserPicturesFolder() {
    std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
    std::string home = AbsoluteEnv("HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0) continue;
        size_t end = line.find('"', key.size());
        if (end == std::string::npos) return "";
        std::string value = line.substr(key.size(), end - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return "";
            value = home + value.substr(5);
        }
        // A pictures folder equal to the home folder means "none".
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return "";
        return IsFolder(value) ? value : "";
    }
    return "";
}
