# shellcheck shell=bash
# What the project needs of Debian 12, and how to get it and build. Sourced by the other scripts.
# shellcheck disable=SC2034

program_packages=(
    cmake make g++
    libfltk1.3-dev libfontconfig-dev libx11-dev libxcursor-dev libxext-dev libxfixes-dev libxft-dev
    libxinerama-dev libxrender-dev
    fonts-liberation2
)

drawing_and_test_packages=(
    libfreetype-dev libgmock-dev libgtest-dev libxtst-dev
    xvfb openbox x11-utils fonts-dejavu-core
    g++-mingw-w64-x86-64-win32 wine wine64
    clang-format clang-tidy shellcheck
)

# Installs those of the named packages that are missing.
ensure_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Have your system's equivalents of these installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query -Wf '${db:Status-Status} ' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a preset and builds it. Further arguments go to the configuring.
build() {
    cmake --preset "$@" --no-warn-unused-cli
    cmake --build --preset "$1" --parallel "$(nproc)"
}
