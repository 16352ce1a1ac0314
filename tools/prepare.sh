# What ./play and ./check share: installing what is missing, and building. Sourced, with $root set to the repository.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system; make sure that what packages.txt lists is installed." >&2
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]...; leaves the build folder's path in $build_folder.
build() {
    local preset=$1
    shift
    build_folder=$root/build
    [[ $preset == default ]] || build_folder+=/$preset
    [[ -f $build_folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$build_folder" "$@"
}
