# Sourced by the scripts that set a machine up: installs what is missing, with sudo when not root.

# install_missing WHO PACKAGE...: the Debian packages of the list that are not installed. nodejs
# and npm are left out on a machine that has npm from elsewhere.
install_missing() {
  local who=$1 p sudo=""
  shift
  local missing=()
  for p in "$@"; do
    if [[ $p == nodejs || $p == npm ]] && command -v npm >/dev/null 2>&1; then continue; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "$who: installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_art WHO: the npm package the build copies the emoji art from (run from the checkout).
install_art() {
  [ -f third_party/node_modules/@twemoji/svg/package.json ] && return 0
  echo "$1: installing the twemoji art package"
  (cd third_party && npm install --no-audit --no-fund --loglevel=error)
}
