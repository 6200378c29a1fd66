# Sourced by the other scripts: the Debian packages that they need, and how to get them.

build_packages=(g++ cmake make pkg-config liballegro4-dev libx11-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    xvfb xdotool x11-xkb-utils xkb-data)

install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system; going on in the hope that it has the likes of: $*"
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
