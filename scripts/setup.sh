# shellcheck shell=bash
# What the project's commands share: installing packages and building.

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command, and shows its output, on the error stream, only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || {
        printf '%s\n' "$output" >&2
        return 1
    }
}

# Prints the packages of the named groups of packages.txt, one a line.
packages_of() {
    local group packages
    while read -r group packages; do
        if [[ " $* " == *" $group "* ]]; then
            tr -s ' ' '\n' <<<"$packages"
        fi
    done <"$root/packages.txt"
}

# Installs what is missing of the named groups.
install_packages() {
    local package packages missing=() as_root=()
    mapfile -t packages < <(packages_of "$@")
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. The build needs the like of these Debian packages: ${packages[*]}" >&2
        return
    fi

    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]} ..." >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may hold all that is needed.
    quietly "${as_root[@]}" apt-get update || true
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" || {
        echo "Could not install the packages. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    }
}

# Configures a preset.
configure() (
    cd "$root" || exit
    # The configuration of a tree that has been moved is of no use any more.
    cmake --preset "$1" || cmake --preset "$1" --fresh
)

# Builds a preset that has been configured.
compile() (
    cd "$root" && cmake --build --preset "$1"
)

build() {
    configure "$1" && compile "$1"
}

# Brings build/bin up to date, using neither standard input nor standard output. A terminal is
# shown how far the first build is.
build_programs() {
    # Both ends of a pipe may get here at once.
    {
        flock 9
        install_packages build 9<&-
        [[ -d $root/build/bin ]] || echo "Building the programs ..." >&2
        if [[ -t 2 && ! -d $root/build/bin ]]; then
            quietly configure release
            compile release >&2 </dev/null
        else
            quietly build release
        fi
    } 9<"$root/packages.txt"
}

# Runs the tests of a preset that has been built.
run_tests() (
    cd "$root" && ctest --preset "$1" --parallel "$(nproc)"
)
