# Shared by ./play and ./check, which set `root` to the project's folder.

# missing_packages PURPOSE...: those of packages.txt that are not here.
missing_packages() {
    local purpose package command
    while read -r purpose package command; do
        [[ " $* " == *" $purpose "* ]] || continue
        [[ -n $command ]] && command -v "$command" >/dev/null && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || echo "$package"
    done <"$root/scripts/packages.txt"
}

# install_packages PURPOSE...: as root or through sudo; elsewhere it lists what to install.
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        # Nothing tells us what such a system has, so the build is left to find out.
        echo "The build needs your system's equivalents of these Debian packages: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
        echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# configure PRESET [CMAKE_OPTION...]
configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING "${@:2}" >/dev/null
}
