# Shared by the scripts in this folder, which source it. Sets $root to the top of the source tree.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What it takes to build and run the game.
game_packages=(
    g++ cmake ninja-build pkg-config
    libfmt-dev libglm-dev nlohmann-json3-dev libstb-dev zlib1g-dev
    libsdl2-dev libgles-dev libopenal-dev
    libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri
)

# What it takes to build the game for the browser, and to serve it.
web_packages=(emscripten cmake ninja-build python3 libfmt-dev libglm-dev nlohmann-json3-dev libstb-dev)

# What the tests and benchmarks need besides. Some tests drive the real program on a display of their own, and
# some have the shaders checked by the reference compiler of OpenGL ES.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool glslang-tools)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# need_packages PACKAGE...: installs the Debian packages that are missing, and says which. What the package
# manager prints goes to build/packages.log, and its end is shown only when the install fails.
need_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        name_missing_packages "$@"
        return
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    local log=$root/build/packages.log
    mkdir -p "$root/build"
    echo "Installing missing packages: ${missing[*]}" >&2
    echo "The package manager's output goes to $log" >&2
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
    local before start=$SECONDS
    before=$(count_installed)
    if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } &>"$log"; then
        echo "Installing failed. The last 30 lines of $log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
    local count=$(($(count_installed) - before)) noun=packages
    ((count != 1)) || noun=package
    echo "Installed $count $noun in $(duration $((SECONDS - start)))" >&2
}

count_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' | grep -c '^installed$'
}

# duration SECONDS: as minutes and seconds.
duration() {
    if (($1 < 60)); then
        echo "$1 s"
    else
        echo "$(($1 / 60)) min $(($1 % 60)) s"
    fi
}

# Whether a system without Debian's packages has what the package would bring. What cannot be told from
# here counts as present, and is left for the build to find.
has_counterpart() {
    case $1 in
        g++) command -v c++ ;;
        ninja-build) command -v ninja ;;
        xvfb) command -v Xvfb ;;
        glslang-tools) command -v glslangValidator ;;
        emscripten) command -v em++ ;;
        chromium | clang | npm | cmake | pkg-config | clang-format | clang-tidy | git | python3 | xauth | xdotool) command -v "$1" ;;
        libfmt-dev) has_header fmt/core.h ;;
        libglm-dev) has_header glm/glm.hpp ;;
        nlohmann-json3-dev) has_header nlohmann/json.hpp ;;
        libstb-dev) pkg-config --exists stb ;;
        libsdl2-dev) has_header SDL2/SDL.h ;;
        libgles-dev) has_header GLES2/gl2.h ;;
        libopenal-dev) has_header AL/al.h ;;
        libgtest-dev) has_header gtest/gtest.h ;;
        libgmock-dev) has_header gmock/gmock.h ;;
        libbenchmark-dev) has_header benchmark/benchmark.h ;;
    esac >/dev/null 2>&1
}

has_header() {
    c++ -std=c++20 -E -x c++ - <<<"#include <$1>"
}

name_missing_packages() {
    local package missing=()
    for package in "$@"; do
        has_counterpart "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Please install this system's counterparts of these Debian packages: ${missing[*]}" >&2
    exit 1
}

# build PRESET ON|OFF [TARGET...]: configures with or without the tests, and builds the targets or else all.
build() {
    local preset=$1 tests=$2
    shift 2
    (
        cd "$root"
        cmake --preset "$preset" -D QUORVEL_TESTS="$tests" >/dev/null
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}
