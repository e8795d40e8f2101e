#!/bin/bash
# Installs the Debian packages a fresh machine lacks for building, testing
# and fuzzing, and unpacks the data packages of the spacing model into
# build-sources/ (or $SOURCES_DIR). Shared by setup.sh and fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# The Korean prose of the spacing model (see tools/bigram.cmake): the office
# suite's help and messages, and the distribution FAQ, installed.
PACKAGES="build-essential cmake googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 hunspell-ko libhangul-data libreoffice-help-ko libreoffice-l10n-ko
  debian-faq-ko clang libclang-rt-14-dev"
# More Korean prose whose packages would pull in a whole application (or,
# for the installation guide, every language): their files are unpacked
# into build-sources/, without dependencies: package, then the files kept.
UNPACKED="gimp-help-ko:*/help/ko/*.html installation-guide-amd64:*/ko/*.html
  firefox-esr-l10n-ko:*.xpi thunderbird-l10n-ko:*.xpi gnome-user-docs:*/help/ko/*
  debian-history:*.ko.html texlive-lang-korean:*/texlive-doc/latex/*.gz"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

SOURCES_DIR="${SOURCES_DIR:-build-sources}"
mkdir -p "$SOURCES_DIR"
set -f  # the patterns are for tar, not for the shell
for entry in $UNPACKED; do
  p=${entry%%:*}
  [ -d "$SOURCES_DIR/$p" ] && continue
  tmp=$(mktemp -d)
  chmod 755 "$tmp"
  if ! (cd "$tmp" && apt-get download -qq "$p" 2>/dev/null); then
    apt-get update -qq
    (cd "$tmp" && apt-get download -qq "$p")
  fi
  mkdir "$tmp/root"
  deb=$(find "$tmp" -maxdepth 1 -name '*.deb')
  dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$tmp/root" --wildcards "${entry#*:}"
  mv "$tmp/root" "$SOURCES_DIR/$p"
  rm -rf "$tmp"
done
set +f
