# private_apt TYPE SUITE APT_GET_ARGUMENT...: runs apt-get in the current folder, on one suite of the archive
# that this machine has its Debian packages from. The machine's own package lists stay as they are.
private_apt() {
    mkdir -p apt/sources apt/lists/partial
    apt-get indextargets --format "$1 \$(REPO_URI) $2 main" "Codename: $debian_release" "Origin: Debian" |
        sort -u >apt/sources/debian.list
    local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$PWD/apt/sources"
        -o Dir::State::Lists="$PWD/apt/lists" -o Dir::Cache="$PWD/apt" -o Acquire::Retries=3)
    "${apt[@]}" update && "${apt[@]}" "${@:3}"
}

debian_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
