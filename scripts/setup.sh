#!/usr/bin/env bash
# Installs what Velmora needs to build, run and be tested. Further packages may be named as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # building
    g++ cmake ninja-build pkg-config ccache mold librsvg2-bin
    # Qt
    qt6-base-dev qt6-base-private-dev qt6-shadertools-dev qt6-shader-baker qt6-svg-dev qt6-qpa-plugins
    qt6-image-formats-plugins libxkbcommon-dev libgl1-mesa-dri libglx-mesa0
    # libraries
    libpolyclipping-dev zlib1g-dev libzip-dev libsodium-dev libsqlite3-dev duktape-dev libboost-dev
    libglu1-mesa-dev libfmt-dev
    # fonts
    fonts-roboto-unhinted fonts-font-awesome fonts-dejavu-core
    # tests and benchmarks
    doctest-dev libbenchmark-dev xvfb xdotool poppler-utils
    "$@"
)

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Please install its equivalents of these Debian packages:"
    echo "${packages[*]} libnanosvg-dev" | fold -sw 100
    exit 0
fi

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

install_missing() {
    local missing=() package
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    as_root apt-get update || echo "Some package lists could not be refreshed; trying with those at hand."
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

is_available() {
    apt-cache show "$1" >/dev/null 2>&1
}

# NanoSVG is first packaged in Debian 13. Has apt download that one package from the mirror in use,
# with a list and a state of its own, and unpacks it under build/.
unpack_nanosvg() {
    local state="$PWD/build/deps/apt" mirror
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p)
    if [[ -z $mirror ]]; then
        as_root apt-get update
        mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p)
    fi
    mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/none"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" >"$state/sources.list"
    local private=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/none"
        -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache" -o Acquire::Languages=none
        -o "APT::Sandbox::User=$(id -un)")
    apt-get "${private[@]}" update
    (cd "$state" && apt-get "${private[@]}" download libnanosvg-dev)
    dpkg-deb --extract "$state"/libnanosvg-dev_*.deb build/deps
    rm -r "$state"
}

install_missing "${packages[@]}"

# Newer releases split the SVG icon engine off.
if is_available qt6-svg-plugins; then
    install_missing qt6-svg-plugins
fi

if is_available libnanosvg-dev; then
    install_missing libnanosvg-dev
elif [[ ! -d build/deps/usr/include ]]; then
    unpack_nanosvg
fi
