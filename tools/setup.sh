# Shared by ./play and ./check, which source it from the project's root.

# Installs whichever of tools/packages.txt this machine lacks.
install_packages() {
    local missing=() package as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <tools/packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    [[ -f $1/build.ninja ]] || cmake -S . -B "$1" -G Ninja "${@:2}"
}
