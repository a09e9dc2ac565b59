#!/bin/bash
# Installs those packages of packages.txt that are missing. Where there is no apt, says what is needed.
set -euo pipefail

mapfile -t wanted < <(grep -v '^#' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null; then
  echo "Lumbreck needs this system's counterparts of these Debian 12 packages: ${wanted[*]}" >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
missing=()
for package in "${wanted[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Install these packages as root first: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
