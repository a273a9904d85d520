# Shared set-up of play.sh and test.sh (sourced): installs the Debian packages
# the build needs when they are missing, then configures and builds.
# Usage: vorlin_need_packages PKG...; vorlin_build DIR [cmake options...]

VORLIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

vorlin_need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
}

VORLIN_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libcairo2-dev libpango1.0-dev libmp3lame-dev fonts-ipafont-gothic
    libfluidsynth-dev fluid-soundfont-gm libebur128-dev ccache)
VORLIN_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb python3
    desktop-file-utils appstream)

vorlin_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$VORLIN_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir"
}
